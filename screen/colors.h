#pragma once

#include <cstdint>

#include "platform/console.h"

namespace kv::screen {

// PC colour numbers.
enum Color : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGray = 7,
  kDarkGray = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
  kBlink = 16,
};

// Chooses the current colours. On a monochrome display the colours are ignored: plain
// text is white on black, highlighted (`reverse`) text black on light grey.
void SetColors(platform::Console& console, int background, int foreground, bool reverse);

// SetColors, returning the attribute it chose (for direct writes).
std::uint8_t ColorAttr(platform::Console& console, int background, int foreground, bool reverse);

}  // namespace kv::screen
