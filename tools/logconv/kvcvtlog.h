#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::logconv {

// kvcvtlog: the menu of the three log conversions, until Esc. Returns 0; a file error
// ends the program through its error exit with the operator's files as they were.
int RunKvcvtlog(platform::Machine& pc, const std::vector<std::string>& args);

}  // namespace kv::logconv
