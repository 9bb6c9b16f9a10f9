/*
 * Writes the text screen as ANSI-coloured UTF-8 lines, cutting blank rows at the top and bottom
 * and blank cells at each row's end.
 */
#include "platform/terminal/final_screen_text.h"

#include "platform/terminal/attribute_sgr.h"
#include "platform/terminal/cp437.h"

namespace kv::platform {
namespace {

bool IsBlank(const TextScreen& screen, int column, int row) {
  std::uint8_t ch = screen.Char(column, row);
  bool blankChar = ch == ' ' || ch == 0 || ch == 255;
  // 0x70 is the background bits: a blank character on any background but black still shows, so it
  // is kept.
  return blankChar && (screen.Attr(column, row) & 0x70) == 0;
}

// The last column that is not blank; 0 for a blank row.
int LastUsedColumn(const TextScreen& screen, int row) {
  for (int column = kScreenColumns; column >= 1; --column) {
    if (!IsBlank(screen, column, row)) return column;
  }
  return 0;
}

}  // namespace

std::string FinalScreenText(const TextScreen& screen, bool brightViaBold) {
  int first = 1;
  while (first <= kScreenRows && LastUsedColumn(screen, first) == 0) ++first;
  // On an all-blank screen first ends past kScreenRows and this loop stops at once, so nothing is
  // written.
  int last = kScreenRows;
  while (last >= first && LastUsedColumn(screen, last) == 0) --last;

  std::string out;
  for (int row = first; row <= last; ++row) {
    // Starts at -1 each row so the first cell always writes its colours, since the reset after
    // each row clears them.
    int attr = -1;
    for (int column = 1; column <= LastUsedColumn(screen, row); ++column) {
      // 0x7F drops the blink bit, and a new SGR is written only where the attribute changes along
      // the row.
      std::uint8_t cellAttr = screen.Attr(column, row) & 0x7F;
      if (cellAttr != attr) {
        AppendSgr(out, cellAttr, brightViaBold);
        attr = cellAttr;
      }
      AppendUtf8(out, Cp437ToUnicode(screen.Char(column, row)));
    }
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace kv::platform
