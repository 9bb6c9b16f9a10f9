#pragma once

#include <string>

namespace kv::platform {

// The folder the running program's binary lies in (empty when it cannot be told).
std::string ProgramFolder();

}  // namespace kv::platform
