/*
 * Runs kvtrack's start-up and tracking session on a machine, and sends every way out through the
 * exit handler. RunKvtrack first prepares the session: the -F flag, program places, video
 * detection, mouse, help hooks and the saved cursor. StartAndTrack then loops through the title
 * screen, configuration, schedules, directory index, station 1, the main screen and the real-time
 * loop. A restart request sends it back to the title screen with the same Session object. A
 * ProgramExit thrown anywhere below carries the exit code and detail out, and graphics is closed
 * first so the exit screen appears in text.
 */
#include "shell/kvtrack.h"

#include <cstdlib>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/program_exit.h"
#include "screen/mouse.h"
#include "screen/video.h"
#include "screen/window_state.h"
#include "shell/configuration.h"
#include "shell/exit_handler.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/schedules.h"
#include "shell/session.h"
#include "shell/session_help.h"
#include "shell/system_clock_reading.h"
#include "shell/title_screen.h"
#include "stations/directory.h"

namespace kv::shell {

namespace {
// Degrees of a configured angle: the sign of the degrees is the sign of the whole angle.
engine::Real ConfiguredDegrees(int degrees, int minutes, int seconds) {
  // The sign of the degrees is applied to the absolute minutes and seconds. For example, degrees
  // -12, minutes 30, seconds 0 gives -12 + (-1)(30/60) = -12.5 rather than -11.5.
  const int sign = engine::SignOf(degrees);
  return degrees + sign * std::abs(minutes) / 60.0L + sign * std::abs(seconds) / 3600.0L;
}

// Station 1 at its configured position, with the call and grid of the configuration.
stations::StationFix ConfiguredStation1(const Configuration& config) {
  const ConfiguredPosition& p = config.position;
  stations::StationFix fix;
  fix.call = config.ownCall;
  fix.grid = config.ownGrid;
  // Degrees and radians come from the same configured degrees, minutes and seconds, but the
  // radians go through engine::DmsToRad rather than ConfiguredDegrees.
  fix.degrees = {ConfiguredDegrees(p.latDegrees, p.latMinutes, p.latSeconds),
                 ConfiguredDegrees(p.lonDegrees, p.lonMinutes, p.lonSeconds)};
  fix.radians = {engine::DmsToRad(p.latDegrees, p.latMinutes, p.latSeconds),
                 engine::DmsToRad(p.lonDegrees, p.lonMinutes, p.lonSeconds)};
  return fix;
}

// Start-up from the restart point (title screen) to the end of the tracking session.
void StartAndTrack(platform::Machine& pc, Session& session) {
  // Each pass is a full start-up from the title screen; only a real-time loop that ends with
  // restartRequest set comes round again.
  for (;;) {
    ShowTitleScreen(pc);
    session.config = LoadConfiguration(pc);
    session.searchLimits = DefaultSearchLimits(session.config);
    pc.console.SetMonochrome(session.config.Monochrome());
    ResetSession(session);
    session.sequence = skeds::SequenceSettings{};

    // The clock is read with the offset the session holds at this point; InitUtcOffset is given
    // the configured offset and clockOffset only after the main screen is drawn.
    session.utc = engine::ReadUtcClock(SystemNow(pc), session.clockOffset);
    session.morse = screen::SetMorseTiming(session.config.toneHz, session.config.morseSpeed);
    LoadSessionSchedules(pc, session);
    stations::LoadDirectoryIndex(pc, session.morse, session.directory.index);
    session.station1 = ConfiguredStation1(session.config);
    SummariseSessionSchedules(pc, session);
    // ResetSession runs a second time here, after schedules and the directory index are loaded and
    // summarised, just before the main screen is drawn.
    ResetSession(session);

    DrawMainScreen(pc, session.station1.call, session.station1.grid);
    engine::InitUtcOffset(SystemNow(pc), session.config.utcOffset, session.clockOffset);
    RealtimeLoop(pc, session);
    // The flag is cleared so that the next session's loop starts without a pending restart.
    if (!session.restartRequest) return;
    session.restartRequest = false;
  }
}
}  // namespace

int RunKvtrack(platform::Machine& pc, const std::vector<std::string>& args) {
  Session session;
  // Only an exact, case-sensitive "-F" as the first argument sets the flag; later arguments are
  // not looked at.
  session.fFlag = args.size() > 1 && args[1] == "-F";
  session.programPlaces = platform::DefaultProgramPlaces();
  screen::DetectVideo();
  screen::MouseReset(pc, session.mouse);
  session.help = SessionHelpHooks(pc, session);
  // The cursor shape is saved before it is hidden, so that ExitHandler can be given it at the end.
  session.savedCursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);

  int exitCode = 0;
  std::string detail;
  // Only ProgramExit is caught here; any other exception leaves RunKvtrack without this exit
  // handling.
  try {
    StartAndTrack(pc, session);
  } catch (const platform::ProgramExit& exit) {
    exitCode = exit.code;
    detail = exit.detail;
  }
  if (pc.graphics.Active()) pc.graphics.CloseGraph();  // the exit screen is text
  // The exit handler runs on both paths: with code 0 and an empty detail after a normal return, or
  // with the thrown code and detail.
  ExitHandler(pc, exitCode, detail, session.savedCursor);
  return exitCode;
}

}  // namespace kv::shell
