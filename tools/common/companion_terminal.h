#pragma once

#include <string>

#include "tools/common/companion_run.h"

namespace kv::companion {

// The main function of a companion program: the real terminal, clock, speaker and printer,
// RunCompanion on them, the last screen left readable. Returns what the operating system
// gets (the exit code modulo 256).
int RunOnTerminal(const std::string& programName, int argc, char** argv, const ProgramBody& body,
                  const ExitHandler& exitHandler);

}  // namespace kv::companion
