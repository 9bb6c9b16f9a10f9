#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text_screen.h"

namespace kv::platform::test {

// A screen of light-grey-on-black blanks with the cursor hidden, as most screens run.
inline TextScreen BlankScreen() {
  TextScreen screen;
  for (int i = 0; i < kScreenBytes; i += 2) {
    screen.cells[i] = ' ';
    screen.cells[i + 1] = 0x07;
  }
  screen.cursorShape = {0x20, 0};
  return screen;
}

// Writes text into the cells from a column of a row.
inline void Put(TextScreen& screen, int column, int row, std::string_view text, std::uint8_t attr) {
  for (char c : text) {
    screen.Char(column, row) = static_cast<std::uint8_t>(c);
    screen.Attr(column, row) = attr;
    ++column;
  }
}

}  // namespace kv::platform::test
