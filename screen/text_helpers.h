#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace kv::screen {

// Length-limited texts hold at most this many characters.
inline constexpr std::size_t kMaxTextLength = 255;

// Cuts a text to at most n characters (longer input is cut, never rejected).
std::string Limit(std::string_view text, std::size_t n);
std::string RemoveSpaces(std::string_view text);
// Blanks appended until the length is at least width.
std::string PadRight(std::string_view text, std::size_t width);
// Letters a-z made upper case; every other byte left alone.
std::string UpperCase(std::string_view text);
std::string IntToText(std::int64_t number);
// "0" prefixed until the length is at least width.
std::string ZeroPad(std::string_view text, std::size_t width);
// Writes blanks at the cursor until the cursor column reaches `column`.
void PadToColumn(platform::Console& console, int column);

}  // namespace kv::screen
