#include "shell/realtime_loop.h"

#include "engine/polarization.h"
#include "engine/world_data.h"
#include "screen/colors.h"
#include "shell/dispatch_key.h"
#include "shell/main_screen.h"
#include "shell/system_clock_reading.h"
#include "shell/tracking_pass.h"
#include "shell/world_data_panel.h"
#include "skeds/sequence_alert.h"
#include "skeds/sequence_tick.h"

namespace kv::shell {

namespace {
// A little past the next second boundary, so the pass after the wait sees the new second.
constexpr int kSecondMarginMs = 5;

MoonAndSkyView MakeMoonAndSkyView(const Session& session, const PassFigures& f) {
  MoonAndSkyView view = MoonAndSkyViewOf(session.utc, f);
  view.liveClock = session.liveClock;
  view.band = session.config.band;
  view.sequenceSide = skeds::SideText(session.sequenceState.side);
  view.sequenceMinutes = skeds::SequenceLengthMinutes(session.sequence);
  view.sequenceAlerts = session.sequence.alerts;
  view.bigDigits = session.flags.bigDigits;
  view.worldDataShown = session.flags.worldDataShown;
  return view;
}

// Waits for a key or the next second of the clock, whichever comes first.
void WaitForKeyOrNextSecond(platform::Machine& pc) {
  const int msIntoSecond = pc.Now().hundredths * 10;
  pc.WaitForInput(1000 - msIntoSecond + kSecondMarginMs);
}
}  // namespace

bool RealtimePass(platform::Machine& pc, Session& session) {
  session.utc = engine::ReadUtcClock(SystemNow(pc), session.clockOffset);
  const PassFigures figures = ComputePass(session.utc, session.station1, std::nullopt,
                                          session.config.band, session.offsetSense);
  session.offsetSense = figures.path.polarization.offset.sense;

  skeds::SequenceTick(session.sequence, session.sequenceState, session.config.band, session.utc);
  ShowMoonAndSky(pc, MakeMoonAndSkyView(session, figures), session.screenMemory);
  skeds::SequenceAlert(pc, session.sequence, session.sequenceState, session.liveClock,
                       session.morse);

  if (session.flags.worldDataShown && !session.flags.graphicsMode) {
    const engine::LocalCoordinates& moon1 = figures.station1Moon;
    const engine::WorldData data = engine::ComputeWorldData(
        figures.moon,
        engine::PolarizationAngle(session.station1.latitude, moon1.azimuth, moon1.elevation));
    ShowWorldData(pc, data, moon1.elevation);
  }

  const bool keyRead = DispatchKey(pc, session);

  if (!session.flags.worldDataShown && !session.flags.station2Active) {
    ClearRows(pc, 15, 22, screen::ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false));
  }
  return keyRead;
}

void RealtimeLoop(platform::Machine& pc, Session& session) {
  while (!session.flags.exitRequest && !session.restartRequest) {
    const bool keyRead = RealtimePass(pc, session);
    if (session.flags.exitRequest || session.restartRequest) break;
    if (!keyRead && !pc.KeyPressed()) WaitForKeyOrNextSecond(pc);
  }
}

}  // namespace kv::shell
