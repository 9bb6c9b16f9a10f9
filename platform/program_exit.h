#pragma once

namespace kv::platform {

// Thrown to end the program with an exit code; main catches it and runs the exit
// handler. 255 is the user break (Ctrl+C, SIGINT, SIGTERM, SIGHUP).
struct ProgramExit {
  int code = 0;
};

inline constexpr int kUserBreakExitCode = 255;

}  // namespace kv::platform
