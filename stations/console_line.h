#pragma once

#include <string>

#include "platform/machine.h"

namespace kv::stations {

// A plain line typed at the cursor, as the run time's line input reads one: characters
// are echoed as typed, Backspace takes the last one back, Enter ends the line. Extended
// keys and other control characters are ignored; letters keep their case.
std::string ReadConsoleLine(platform::Machine& pc);

}  // namespace kv::stations
