/*
 * Runs the tracking console as a series of passes. Each pass reads the UTC clock through the
 * session's offset and computes the pass figures for station 1 and, when active, station 2. It
 * then checks the schedules and the sequence, draws either the graphics display or the text
 * panels, sounds alerts, dispatches at most one key, and serves the dialog requests that key
 * raised. Session is the only state kept between passes; a pass writes back its utc, offsetSense,
 * helpTopic and the request flags. RealtimeLoop repeats passes until an exit or restart request,
 * sleeping until the next clock second when no key is waiting.
 */
#include "shell/realtime_loop.h"

#include <optional>

#include "engine/polarization.h"
#include "engine/sun_and_stars.h"
#include "engine/world_data.h"
#include "screen/colors.h"
#include "screen/help_topics.h"
#include "shell/dialog_requests.h"
#include "shell/dispatch_key.h"
#include "shell/graphics_console.h"
#include "shell/main_screen.h"
#include "shell/polarization_display.h"
#include "shell/schedules.h"
#include "shell/sked_search_requests.h"
#include "shell/station_requests.h"
#include "shell/system_clock_reading.h"
#include "shell/tracking_pass.h"
#include "shell/world_data_panel.h"
#include "skeds/sequence_alert.h"
#include "skeds/sequence_tick.h"
#include "skeds/upcoming_sked.h"
#include "stations/tracking_box.h"

namespace kv::shell {

namespace {
// A little past the next second boundary, so the pass after the wait sees the new second.
constexpr int kSecondMarginMs = 5;

// Combines the pass figures with the session's clock mode, band, sequence and display settings.
// The upcoming-sked line is built from the state CheckUpcomingSked left earlier in the same pass,
// so this must run after that check.
MoonAndSkyView MakeMoonAndSkyView(const Session& session, const PassFigures& f) {
  MoonAndSkyView view = MoonAndSkyViewOf(session.utc, f);
  view.liveClock = session.liveClock;
  view.band = session.config.band;
  view.sequenceSide = skeds::SideText(session.sequenceState.side);
  view.sequenceMinutes = skeds::SequenceLengthMinutes(session.sequence);
  view.sequenceAlerts = session.sequence.alerts;
  view.bigDigits = session.flags.bigDigits;
  view.worldDataShown = session.flags.worldDataShown;
  view.upcomingSked = skeds::UpcomingSkedLine(session.schedules, session.upcomingSked);
  return view;
}

// The boxes beside station 1's follow the selections: station 2's while it is tracked,
// the star box while the Sun or a star is (unless the terrestrial box stands there).
void MatchBoxesToSelections(platform::Machine& pc, const Session& session) {
  // Each box is drawn or cleared only when the screen disagrees with the selection, so a pass with
  // nothing changed touches neither box.
  const bool station2Box = stations::Station2BoxOnScreen(pc);
  if (session.station2.active && !station2Box) stations::DrawStation2Box(pc);
  if (!session.station2.active && station2Box) stations::ClearStation2Box(pc);
  if (session.flags.terrestrialDisplay) return;
  // Any target other than the Moon, that is the Sun or a star, calls for the star box.
  const bool tracking = session.target.body != stations::TargetBody::kMoon;
  const bool starBox = stations::StarBoxOnScreen(pc);
  if (tracking && !starBox) stations::DrawStarBox(pc);
  if (!tracking && starBox) stations::ClearStarBox(pc);
}

// RealtimePass calls this only while station 2 is active and relies on the figures holding
// station2Moon, which is dereferenced without a check.
void ShowStation2Figures(platform::Machine& pc, Session& session, const PassFigures& f) {
  const engine::Real elevation1 = f.station1Moon.elevation;
  const engine::Real elevation2 = f.station2Moon->elevation;
  // While world data is shown, both the polarization bar and the best-polarization prompt are
  // skipped.
  if (!session.flags.worldDataShown) {
    DrawPolarizationBar(pc, f.path.polarization, elevation1, elevation2);
    // The flag is cleared after the prompt, so one request asks only once and the next pass does
    // not repeat it.
    if (session.flags.bestPolarizationRequest) {
      stations::InputLineSetup entry;
      entry.cursor = session.savedCursor;
      entry.mouse = &session.mouse;
      // Shift+F1 inside the prompt opens the console's current help topic.
      entry.help = [&session] { session.help.ShowTopic(session.helpTopic); };
      PolarityCalculationPrompt(pc, f.path.polarization.offset, entry);
      session.flags.bestPolarizationRequest = false;
    }
  }
  Station2View view;
  view.call = session.station2.fix.call;
  view.grid = session.station2.fix.grid;
  view.name = session.station2.fix.name;
  view.fromDirectory = session.station2.fromDirectory;
  view.moon = *f.station2Moon;
  view.station1MoonElevation = elevation1;
  view.mutualDopplerText = f.path.mutualDopplerText;
  ShowStation2(pc, view);
}

void ShowWorldDataPanel(platform::Machine& pc, const Session& session, const PassFigures& f) {
  const engine::LocalCoordinates& moon1 = f.station1Moon;
  // The polarization angle comes from station 1's latitude and the Moon's azimuth and elevation
  // there.
  const engine::WorldData data = engine::ComputeWorldData(
      f.moon,
      engine::PolarizationAngle(session.station1.radians.latitude, moon1.azimuth, moon1.elevation));
  ShowWorldData(pc, data, moon1.elevation);
}

// The Sun or the radio star beside the cold-sky point, for station 1.
void ShowTrackedTarget(platform::Machine& pc, Session& session, const PassFigures& f) {
  // The Sun's position comes from the pass figures. A star is looked up by name, and a name that
  // is not found leaves no target, so nothing is drawn.
  std::optional<engine::EquatorialPosition> target;
  std::string_view name;
  if (session.target.Sun()) {
    target = f.sun;
    name = "SUN";
  } else if (const std::optional<int> index = engine::FindStar(session.target.starName)) {
    target = engine::StarAt(*index).position;
    name = engine::StarAt(*index).name;
  }
  if (!target) return;
  const engine::StationPosition& station1 = session.station1.radians;
  // The cold-sky star is located as a reference beside the target; both use station 1's position
  // at the pass's sidereal time.
  const engine::LocalCoordinates cold = engine::LocateForStation1(
      engine::StarAt(engine::kColdSkyStar).position, f.siderealHours, station1);
  const engine::LocalCoordinates body =
      engine::LocateForStation1(*target, f.siderealHours, station1);
  ShowStarBox(pc, name, cold.azimuth, cold.elevation, body.azimuth, body.elevation,
              session.screenMemory);
}

// Waits for a key or the next second of the clock, whichever comes first.
void WaitForKeyOrNextSecond(platform::Machine& pc) {
  // Example: the clock at 37 hundredths gives 370 ms into the second, so the wait is 1000 - 370 +
  // 5 = 635 ms.
  const int msIntoSecond = pc.Now().hundredths * 10;
  pc.WaitForInput(1000 - msIntoSecond + kSecondMarginMs);
}
}  // namespace

bool RealtimePass(platform::Machine& pc, Session& session) {
  // The help topic follows the mode on every pass, so Shift+F1 matches whichever display is up.
  session.helpTopic =
      session.flags.graphicsMode ? screen::topic::kGraphicsRealtime : screen::topic::kTextRealtime;
  const bool graphicsMode = session.flags.graphicsMode;
  if (!graphicsMode) MatchBoxesToSelections(pc, session);

  // The clock is read fresh on every pass. The schedule check, the sequence and the views use this
  // reading for the rest of the pass.
  session.utc = engine::ReadUtcClock(SystemNow(pc), session.clockOffset);
  std::optional<engine::StationPosition> station2;
  if (session.station2.active) station2 = session.station2.fix.radians;
  const PassFigures figures = ComputePass(session.utc, session.station1.radians, station2,
                                          session.config.band, session.offsetSense);
  // The sense of the spatial offset is fed back, so the next pass's ComputePass receives this
  // pass's sense.
  session.offsetSense = figures.path.polarization.offset.sense;

  // Schedules and the sequence advance before drawing, so the screen shows their state for this
  // instant.
  CheckUpcomingSked(session, figures.instant);
  skeds::SequenceTick(session.sequence, session.sequenceState, session.config.band, session.utc);
  if (graphicsMode) {
    GraphicsPass(pc, session, figures);
    session.flags.bestPolarizationRequest = false;  // the graphics prompt is still to come
  } else {
    ShowMoonAndSky(pc, MakeMoonAndSkyView(session, figures), session.screenMemory);
  }
  // The alert sounds once the upcoming line is on the screen.
  skeds::SoundUpcomingSkedAlert(pc, session.upcomingSked, session.config.SkedAlertOn(),
                                session.morse);
  // In graphics mode the sequence alert receives a hook from the graphics console; in text mode it
  // receives nullptr.
  skeds::SequenceAlert(pc, session.sequence, session.sequenceState, session.liveClock,
                       session.morse, graphicsMode ? GraphicsSequenceAlert(pc) : nullptr);

  if (!graphicsMode) {
    if (session.station2.active) ShowStation2Figures(pc, session, figures);
    if (session.flags.worldDataShown) ShowWorldDataPanel(pc, session, figures);
    if (!session.flags.terrestrialDisplay) ShowTrackedTarget(pc, session, figures);
  }

  // The key is handled after the screen is drawn. Its effect appears on the next pass, which the
  // loop runs at once because keyRead is returned.
  const bool keyRead = DispatchKey(pc, session);

  // After the key, rows 15 to 22 are blanked whenever neither station 2 nor world data uses them,
  // so a panel switched off by that key leaves nothing behind.
  if (!session.flags.graphicsMode && !session.flags.worldDataShown && !session.station2.active) {
    ClearRows(pc, 15, 22, screen::ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false));
  }
  // f refers to session.flags, so each serve function's clearing of its own flag is seen by the
  // checks that follow.
  const SessionFlags& f = session.flags;
  // The requests are served in a fixed order. Each runs inside WithTextScreen, which lets it work
  // on a text screen even from graphics mode.
  if (f.station1Request || f.station2Request || f.starRequest) {
    WithTextScreen(pc, session, [&] { ServeStationRequests(pc, session); });
  }
  if (f.loggingRequest) WithTextScreen(pc, session, [&] { ServeLoggingRequest(pc, session); });
  if (f.utilitiesRequest) WithTextScreen(pc, session, [&] { ServeUtilitiesRequest(pc, session); });
  if (f.parameterRequest) {
    WithTextScreen(pc, session, [&] { ServeSearchParametersRequest(pc, session); });
  }
  if (f.skedSearchRequest)
    WithTextScreen(pc, session, [&] { ServeSkedSearchRequest(pc, session); });
  // A restart begins at the title screen, and the program ends, in text mode.
  if ((session.restartRequest || session.flags.exitRequest) && session.flags.graphicsMode) {
    // This runs after the requests, so an exit set inside the sked search also leaves graphics
    // mode before the pass returns.
    LeaveGraphics(pc, session);
  }
  return keyRead;
}

void RealtimeLoop(platform::Machine& pc, Session& session) {
  // The requests are checked both before a pass and right after it, so the loop never waits once
  // one has been set.
  while (!session.flags.exitRequest && !session.restartRequest) {
    const bool keyRead = RealtimePass(pc, session);
    if (session.flags.exitRequest || session.restartRequest) break;
    // When a key was just read, or another is already queued, the next pass runs at once without
    // waiting.
    if (!keyRead && !pc.KeyPressed()) WaitForKeyOrNextSecond(pc);
  }
}

}  // namespace kv::shell
