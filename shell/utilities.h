#pragma once

#include <vector>

#include "platform/machine.h"
#include "shell/program_runner.h"
#include "shell/session.h"
#include "shell/utilities_menu.h"

namespace kv::shell {

// What starting a program needs of the session.
RunnerSettings ProgramRunnerSettings(Session& session);

// The choices of the utilities menu for this session, one line each.
std::vector<UtilityItem> UtilityItems(platform::Machine& pc, Session& session);

}  // namespace kv::shell
