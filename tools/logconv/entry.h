#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace kv::logconv {

// What a cancelled name entry gives.
inline constexpr std::string_view kQuitEntry = "QUIT";
inline constexpr std::size_t kNameLength = 11;

// Reads a file name at the cursor, in the current window and colours: each key upper-cased
// and echoed, Backspace removes the last character, Enter ends, Esc gives "QUIT". Names
// hold at most 11 characters without blanks; other keys are refused with the short tone.
std::string ReadFileName(platform::Machine& pc);

// Reads a field number at the cursor: digits only, ended by Enter. A number above
// `largest` is refused with the short tone and typed again; Esc gives nothing.
std::optional<int> ReadFieldNumber(platform::Machine& pc, int largest);

}  // namespace kv::logconv
