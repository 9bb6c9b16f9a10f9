/*
 * Draws text as large characters, each a 3x3 block of PC line-drawing characters, written cell by
 * cell from the cursor position in the current attribute.
 */
#include "shell/big_digits.h"

#include <algorithm>
#include <array>

#include "screen/direct_write.h"

namespace kv::shell {

namespace {
constexpr std::size_t kMaxBigDigits = 26;

struct Glyph {
  char ch;
  // Cells run row by row, so index r * 3 + c holds row r, column c.
  std::array<std::uint8_t, 9> cells;  // three rows of three
};

// Line-drawing pieces of the PC character set.
constexpr std::uint8_t H = 196, V = 179, TL = 218, TR = 191, BL = 192, BR = 217, LT = 195, RT = 180,
                       X = 197, UT = 193, S = ' ', HY = '-', DG = 248, SQ = 254;

constexpr std::array<Glyph, 14> kGlyphs{{
    {'0', {TL, H, TR, V, S, V, BL, H, BR}},
    {'1', {S, TR, S, S, V, S, S, UT, S}},
    {'2', {TL, H, TR, TL, H, BR, BL, H, HY}},
    {'3', {TL, H, TR, S, H, RT, BL, H, BR}},
    {'4', {TR, S, TR, BL, H, X, S, S, UT}},
    {'5', {TL, H, HY, BL, H, TR, BL, H, BR}},
    {'6', {TL, H, S, LT, H, TR, BL, H, BR}},
    {'7', {TL, H, TR, S, S, V, S, S, UT}},
    {'8', {TL, H, TR, LT, H, RT, BL, H, BR}},
    {'9', {TL, H, TR, BL, H, RT, S, H, BR}},
    {':', {S, S, S, S, DG, S, S, DG, S}},
    {' ', {S, S, S, S, S, S, S, S, S}},
    {'.', {S, S, S, S, S, S, S, SQ, S}},
    {'-', {S, S, S, H, H, H, S, S, S}},
}};

// Linear search over the 14 glyphs; a character without one gives nullptr, and the caller skips
// it.
const Glyph* FindGlyph(char ch) {
  const auto it =
      std::find_if(kGlyphs.begin(), kGlyphs.end(), [ch](const Glyph& g) { return g.ch == ch; });
  return it == kGlyphs.end() ? nullptr : &*it;
}
}  // namespace

void ShowBigDigits(platform::Machine& pc, std::string_view text) {
  // The cut comes before any glyph lookup, so characters without a glyph still use up the 26.
  text = text.substr(0, std::min(text.size(), kMaxBigDigits));
  const std::uint8_t attr = pc.console.TextAttr();
  // The cursor position is read once. Glyphs go left to right, three columns apart, on the three
  // rows starting at the cursor row, so "12:30" covers 15 columns.
  int column = pc.console.WhereX();
  const int row = pc.console.WhereY();
  for (char ch : text) {
    const Glyph* glyph = FindGlyph(ch);
    if (glyph == nullptr) continue;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        // Each of the nine cells is written on its own; no bounds are checked here.
        screen::WriteCharsAt(pc, column + c, row + r, 1, glyph->cells[r * 3 + c], attr);
      }
    }
    column += 3;
  }
}

}  // namespace kv::shell
