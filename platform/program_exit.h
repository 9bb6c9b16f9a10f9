#pragma once

#include <string>

namespace kv::platform {

// Thrown to end the program with an exit code; main catches it and runs the exit
// handler. 255 is the user break (Ctrl+C, SIGINT, SIGTERM, SIGHUP).
struct ProgramExit {
  int code = 0;
  // For a run-time error, what failed (file, line, what was expected), shown under the
  // error line.
  std::string detail;
};

inline constexpr int kUserBreakExitCode = 255;

}  // namespace kv::platform
