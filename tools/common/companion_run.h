#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::companion {

// A companion program's work: returns its exit code, or throws platform::ProgramExit.
using ProgramBody = std::function<int(platform::Machine& pc, const std::vector<std::string>& args)>;

// The program's last code, run on every way out with the exit code and, for a run-time
// error, what failed. `savedCursor` is the cursor shape the program found at its start.
using ExitHandler =
    std::function<void(platform::Machine& pc, int exitCode, const std::string& detail,
                       const platform::CursorShape& savedCursor)>;

// The exit code for a fault of the program itself.
inline constexpr int kInternalErrorExitCode = 1;

// Runs the body with the cursor hidden, then the exit handler whatever happened (a normal
// end, a ProgramExit, the user break, an internal fault). Returns the exit code.
int RunCompanion(platform::Machine& pc, const std::vector<std::string>& args,
                 const ProgramBody& body, const ExitHandler& exitHandler);

}  // namespace kv::companion
