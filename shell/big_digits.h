#pragma once

#include <string_view>

#include "platform/machine.h"

namespace kv::shell {

// Draws up to 26 characters as 3x3 glyphs from the cursor, in the current attribute;
// characters without a glyph draw nothing and take no room.
void ShowBigDigits(platform::Machine& pc, std::string_view text);

}  // namespace kv::shell
