/*
 * Reads characters and attributes back from the machine's screen cells by absolute 1-based column
 * and row. A cell off the screen reads as a blank and never counts as bright. Each on-screen
 * character read leaves the cursor on that cell.
 */
#include "screen/screen_read.h"

namespace kv::screen {

namespace {
bool OnScreen(int column, int row) {
  return column >= 1 && column <= platform::kScreenColumns && row >= 1 &&
         row <= platform::kScreenRows;
}
}  // namespace

std::uint8_t ReadScreenChar(platform::Machine& pc, int column, int row) {
  if (!OnScreen(column, row)) return ' ';
  pc.screen.cursorColumn = column;
  pc.screen.cursorRow = row;
  return pc.screen.Char(column, row);
}

bool ReadScreenAttrIsBright(platform::Machine& pc, int column, int row) {
  return OnScreen(column, row) && pc.screen.Attr(column, row) == 15;
}

std::string ReadScreenText(platform::Machine& pc, int length, int column, int row) {
  std::string text;
  // Every character goes through ReadScreenChar, so the result always has length characters, with
  // blanks for cells past the right edge.
  for (int i = 0; i < length; ++i) text += static_cast<char>(ReadScreenChar(pc, column + i, row));
  return text;
}

}  // namespace kv::screen
