#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::shell {

// The whole of kvtrack on a machine: start-up, the tracking session, and the exit
// handler on every way out. Returns the exit code (the operating system sees it modulo
// 256).
int RunKvtrack(platform::Machine& pc, const std::vector<std::string>& args);

}  // namespace kv::shell
