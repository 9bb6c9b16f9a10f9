#pragma once

#include <string>

#include "platform/text_screen.h"

namespace kv::platform {

// The screen's rows from the first to the last non-blank one, for the normal screen
// after the program has left the alternate one: trailing blanks cut, colours kept,
// colour reset and a newline after each row. Empty for a blank screen. A blank is a
// space (or 0 or 255) on black.
std::string FinalScreenText(const TextScreen& screen, bool brightViaBold);

}  // namespace kv::platform
