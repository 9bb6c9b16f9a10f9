#include "shell/kvtrack.h"

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/program_exit.h"
#include "screen/video.h"
#include "screen/window_state.h"
#include "shell/configuration.h"
#include "shell/exit_handler.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/session.h"
#include "shell/system_clock_reading.h"
#include "shell/title_screen.h"
#include "stations/directory.h"

namespace kv::shell {

namespace {
engine::StationPosition ConfiguredStation1(const ConfiguredPosition& p) {
  return {engine::DmsToRad(p.latDegrees, p.latMinutes, p.latSeconds),
          engine::DmsToRad(p.lonDegrees, p.lonMinutes, p.lonSeconds)};
}

// Start-up from the restart point (title screen) to the end of the tracking session.
void StartAndTrack(platform::Machine& pc, Session& session) {
  for (;;) {
    ShowTitleScreen(pc);
    session.config = LoadConfiguration(pc);
    session.searchLimits = DefaultSearchLimits(session.config);
    pc.console.SetMonochrome(session.config.Monochrome());
    ResetSession(session);
    session.sequence = skeds::SequenceSettings{};

    session.utc = engine::ReadUtcClock(SystemNow(pc), session.clockOffset);
    session.morse = screen::SetMorseTiming(session.config.toneHz, session.config.morseSpeed);
    stations::LoadDirectoryIndex(pc, session.morse, session.directory.index);
    session.station1 = ConfiguredStation1(session.config.position);
    ResetSession(session);

    DrawMainScreen(pc, session.station1Call, session.station1Grid);
    engine::InitUtcOffset(SystemNow(pc), session.config.utcOffset, session.clockOffset);
    RealtimeLoop(pc, session);
    if (!session.restartRequest) return;
    session.restartRequest = false;
  }
}
}  // namespace

int RunKvtrack(platform::Machine& pc, const std::vector<std::string>& args) {
  Session session;
  session.fFlag = args.size() > 1 && args[1] == "-F";
  screen::DetectVideo();
  session.savedCursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);

  int exitCode = 0;
  std::string detail;
  try {
    StartAndTrack(pc, session);
  } catch (const platform::ProgramExit& exit) {
    exitCode = exit.code;
    detail = exit.detail;
  }
  ExitHandler(pc, exitCode, detail, session.savedCursor);
  return exitCode;
}

}  // namespace kv::shell
