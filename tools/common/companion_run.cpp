#include "tools/common/companion_run.h"

#include <exception>

#include "platform/program_exit.h"
#include "screen/video.h"
#include "screen/window_state.h"

namespace kv::companion {

int RunCompanion(platform::Machine& pc, const std::vector<std::string>& args,
                 const ProgramBody& body, const ExitHandler& exitHandler) {
  screen::DetectVideo();
  const platform::CursorShape savedCursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);
  int code = 0;
  std::string detail;
  try {
    code = body(pc, args);
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
    detail = exit.detail;
  } catch (const std::exception& e) {
    code = kInternalErrorExitCode;
    detail = std::string("internal error: ") + e.what();
  }
  try {
    exitHandler(pc, code, detail, savedCursor);
  } catch (const platform::ProgramExit&) {
    // A break while the exit screen waits for its key: the program ends all the same.
  }
  return code;
}

}  // namespace kv::companion
