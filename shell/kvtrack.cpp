#include "shell/kvtrack.h"

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/program_exit.h"
#include "screen/video.h"
#include "screen/window_state.h"
#include "shell/configuration.h"
#include "shell/exit_handler.h"
#include "shell/session.h"
#include "shell/system_clock_reading.h"
#include "shell/title_screen.h"

namespace kv::shell {

namespace {
constexpr std::uint8_t kAltX = 45;

StationPosition ConfiguredStation1(const ConfiguredPosition& p) {
  return {engine::DmsToRad(p.latDegrees, p.latMinutes, p.latSeconds),
          engine::DmsToRad(p.lonDegrees, p.lonMinutes, p.lonSeconds)};
}

// Until the tracking console exists, the program rests on the title screen until Alt+X.
void WaitForAltX(platform::Machine& pc) {
  for (;;) {
    if (pc.ReadKey() == 0 && pc.ReadKey() == kAltX) return;
  }
}

// Start-up from the restart point (title screen) to the end of the tracking session.
void StartAndTrack(platform::Machine& pc, Session& session) {
  for (;;) {
    ShowTitleScreen(pc);
    session.config = LoadConfiguration(pc);
    session.searchLimits = DefaultSearchLimits(session.config);
    pc.console.SetMonochrome(session.config.Monochrome());
    ResetSession(session);

    session.utc = engine::ReadUtcClock(SystemNow(pc), session.clockOffset);
    session.morse = screen::SetMorseTiming(session.config.toneHz, session.config.morseSpeed);
    session.station1 = ConfiguredStation1(session.config.position);
    ResetSession(session);

    engine::InitUtcOffset(SystemNow(pc), session.config.utcOffset, session.clockOffset);
    WaitForAltX(pc);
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
