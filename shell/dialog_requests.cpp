/*
 * Serves the requests that the key dispatcher only marks, and starts the program-key runner and
 * the schedule viewer. Each request clears its flag before it does anything, so a later pass
 * cannot serve it twice. The logging dialog and the utilities menu save the text screen into the
 * first save buffer and restore it afterwards. EnterGraphics uses the same buffer.
 */
#include "shell/dialog_requests.h"

#include "shell/station_requests.h"
#include "shell/utilities.h"
#include "shell/utilities_menu.h"
#include "stations/logging_dialog.h"

namespace kv::shell {

void ServeLoggingRequest(platform::Machine& pc, Session& session) {
  if (!session.flags.loggingRequest) return;
  session.flags.loggingRequest = false;
  const engine::UtcClock& t = session.utc;
  // The contact takes the displayed UTC, not the PC clock, so a stepped clock logs the time on
  // screen.
  const stations::LogRequest request{t.year, t.month, t.day, t.hour, t.minute, session.config.band};
  stations::LoggingSettings settings;
  settings.dialog = StationDialogSettings(session);
  screen::ScreenBuffer& saved = session.screenSaveBuffers[0];
  screen::SaveScreen(pc, saved);
  stations::LogContact(pc, request, session.station2, settings);
  screen::RestoreScreen(pc, saved);
}

void ServeUtilitiesRequest(platform::Machine& pc, Session& session) {
  if (!session.flags.utilitiesRequest) return;
  session.flags.utilitiesRequest = false;
  screen::ScreenBuffer& saved = session.screenSaveBuffers[0];
  screen::SaveScreen(pc, saved);
  const bool restart =
      UtilitiesMenu(pc, UtilityItems(pc, session), session.savedCursor, session.help);
  // On a restart the screen is left as the menu drew it; the session's restart request is acted on
  // elsewhere.
  if (restart) {
    session.restartRequest = true;
    return;
  }
  screen::RestoreScreen(pc, saved);
}

void RunProgramKeyOf(platform::Machine& pc, Session& session, int key) {
  // Keys run from 1, so key 1 uses programKeys[0]; any key outside 1..kProgramKeyCount does
  // nothing.
  if (key < 1 || key > kProgramKeyCount) return;
  RunProgramKey(pc, ProgramRunnerSettings(session),
                session.config.programKeys[static_cast<std::size_t>(key - 1)]);
}

void RunScheduleViewerNow(platform::Machine& pc, Session& session) {
  const engine::UtcClock& t = session.utc;
  RunScheduleViewer(pc, ProgramRunnerSettings(session), t.month, t.day, t.hour, t.minute);
}

}  // namespace kv::shell
