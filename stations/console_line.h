#pragma once

#include <cstddef>
#include <string>

#include "platform/machine.h"

namespace kv::stations {

// A plain line typed at the cursor, as the run time's line input reads one: characters
// are echoed as typed, Backspace takes the last one back, Enter ends the line. Extended
// keys and other control characters are ignored; letters keep their case. The line holds
// at most `maxLength` characters, the length of its field: a key beyond it is refused with
// the entry line's short tone.
std::string ReadConsoleLine(platform::Machine& pc, std::size_t maxLength);

}  // namespace kv::stations
