/*
 * Serves the station and target requests that the key handlers leave as flags in the session, and
 * opens or closes the terrestrial box. Each request flag is cleared before its dialog runs. After
 * a station changes, an open terrestrial box is redrawn with the new figures. Whether the box is
 * open is held in session.flags.terrestrialDisplay. Leaving the box's grid entry sets that flag
 * back to false.
 */
#include "shell/station_requests.h"

#include "shell/terrestrial_box.h"
#include "stations/station1_dialog.h"
#include "stations/station2_dialog.h"
#include "stations/target_dialog.h"
#include "stations/tracking_box.h"

namespace kv::shell {

namespace {
// Any target other than the Moon counts as tracking, so both the Sun and the stars put the star
// box in the box's area.
bool Tracking(const Session& session) {
  return session.target.body != stations::TargetBody::kMoon;
}

// An empty function means there is no star box to put back. The lambda holds pc by reference, so
// it must not outlive the machine.
std::function<void()> StarBoxRedraw(platform::Machine& pc, const Session& session) {
  if (!Tracking(session)) return {};
  return [&pc] { stations::DrawStarBox(pc); };
}

bool OpenTerrestrialBox(platform::Machine& pc, Session& session) {
  TerrestrialBoxHooks hooks;
  hooks.cursor = session.savedCursor;
  hooks.drawStarBox = StarBoxRedraw(pc, session);
  hooks.help = session.help.topic;
  hooks.mouse = &session.mouse;
  // The braced list binds station 2 to session.station2.fix.radians by reference, so a grid typed
  // in the box is stored in the session's station 2.
  return ShowTerrestrialBox(pc,
                            {session.station1.radians, session.station2.fix.radians,
                             session.station2.active, session.station2.fix.grid},
                            hooks);
}

// After a station changed, the open terrestrial box shows the new figures.
void RefreshTerrestrialBox(platform::Machine& pc, Session& session) {
  if (session.flags.terrestrialDisplay) {
    // The box can close here when station 2 is inactive and the operator leaves the grid entry, so
    // the flag takes the result.
    session.flags.terrestrialDisplay = OpenTerrestrialBox(pc, session);
  }
}
}  // namespace

stations::DialogSettings StationDialogSettings(Session& session) {
  stations::DialogSettings settings;
  settings.audioAlertsOn = session.config.AudioAlertsOn();
  settings.morse = session.morse;
  settings.cursor = session.savedCursor;
  settings.help = session.help.topic;
  settings.mouse = &session.mouse;
  return settings;
}

void ServeStationRequests(platform::Machine& pc, Session& session) {
  SessionFlags& flags = session.flags;
  if (flags.station1Request) {
    flags.station1Request = false;
    stations::SelectStation1(pc, session.station1, session.defaultStation1, session.directory,
                             StationDialogSettings(session));
    RefreshTerrestrialBox(pc, session);
  }
  if (flags.station2Request) {
    flags.station2Request = false;
    stations::SelectStation2(pc, session.station2, session.directory,
                             StationDialogSettings(session), flags.worldDataShown);
    RefreshTerrestrialBox(pc, session);
  }
  if (flags.starRequest) {
    flags.starRequest = false;
    // While the terrestrial box is open, the target dialog is skipped, but the request is still
    // consumed.
    if (!flags.terrestrialDisplay) {
      stations::SelectTarget(pc, session.target, StationDialogSettings(session));
    }
  }
}

void ToggleTerrestrialBox(platform::Machine& pc, Session& session) {
  // Alt+T does nothing in graphics mode, whether or not the box is open.
  if (session.flags.graphicsMode) return;
  if (session.flags.terrestrialDisplay) {
    CloseTerrestrialBox(pc, StarBoxRedraw(pc, session));
    session.flags.terrestrialDisplay = false;
    return;
  }
  session.flags.terrestrialDisplay = OpenTerrestrialBox(pc, session);
}

}  // namespace kv::shell
