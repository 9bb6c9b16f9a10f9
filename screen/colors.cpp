/*
 * Chooses console colours, forcing fixed colours on a monochrome display.
 */
#include "screen/colors.h"

namespace kv::screen {

void SetColors(platform::Console& console, int background, int foreground, bool reverse) {
  if (console.Monochrome()) {
    console.TextBackground(reverse ? kWhite : kBlack);
    console.TextColor(reverse ? kBlack : kWhite);
    return;
  }
  console.TextBackground(background);
  console.TextColor(foreground);
}

std::uint8_t ColorAttr(platform::Console& console, int background, int foreground, bool reverse) {
  SetColors(console, background, foreground, reverse);
  // The attribute is read back after SetColors, so it reflects the monochrome override.
  return console.TextAttr();
}

}  // namespace kv::screen
