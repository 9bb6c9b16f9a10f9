/*
 * Fills the whole text screen yellow on blue and draws the side's initial letter in block art. The
 * rest of the word goes in ordinary text beside the letter's bottom row. Each letter is 11 rows of
 * '#' patterns that BlockArt turns into blocks. The caller's window state is saved before drawing
 * and put back afterwards.
 */
#include "skeds/sequence_banner.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/block_art.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"

namespace kv::skeds {

namespace {

constexpr int kBannerTop = 7;

// '#' is a full block.
constexpr std::array<std::string_view, 11> kLetterE = {
    "#####################",
    "#####################",
    "#####",
    "#####",
    "#####",
    "###############",
    "#####",
    "#####",
    "#####",
    "#####################",
    "#####################",
};

// Every row of the W is 25 characters wide. The E's rows differ in length, and the rest of the
// word is placed from the bottom row's length.
constexpr std::array<std::string_view, 11> kLetterW = {
    "###                   ###", "###                   ###", "###                   ###",
    "###        ###        ###", "###        ###        ###", "###       #####       ###",
    "###      ### ###      ###", " ###    ###   ###    ### ", "  ###  ###     ###  ###  ",
    "   ######       ######   ", "    ####         ####    ",
};

// A letter pattern, the screen column of its left edge, and the text that follows it.
struct Banner {
  const std::array<std::string_view, 11>& letter;
  int column;
  std::string_view rest;  // the rest of the word, after the letter's bottom row
};

void DrawLetter(platform::Machine& pc, const Banner& banner, std::uint8_t attr) {
  for (std::size_t i = 0; i < banner.letter.size(); ++i) {
    screen::WriteAt(pc, banner.column, kBannerTop + static_cast<int>(i),
                    screen::BlockArt(banner.letter[i]), attr);
  }
  const int lastRow = kBannerTop + static_cast<int>(banner.letter.size()) - 1;
  // Worked: the E's bottom row is 21 wide, so "AST" starts at column 29 + 21 + 1 = 51 on row 7 +
  // 11 - 1 = 17. For the W it starts at 27 + 25 + 1 = 53.
  const int restColumn = banner.column + static_cast<int>(banner.letter.back().size()) + 1;
  screen::WriteAt(pc, restColumn, lastRow, banner.rest, attr);
}

}  // namespace

void DrawSequenceBanner(platform::Machine& pc, SequenceSide side) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  // The full-screen window lets the fill below cover all rows and columns.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::SetColors(pc.console, screen::kBlue, screen::kYellow, false);
  const std::uint8_t attr = pc.console.TextAttr();
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    screen::WriteCharsAt(pc, 1, row, platform::kScreenColumns, ' ', attr);
  }
  // kNone matches neither test and leaves the screen blank blue.
  if (side == SequenceSide::kEast) DrawLetter(pc, {kLetterE, 29, "AST"}, attr);
  if (side == SequenceSide::kWest) DrawLetter(pc, {kLetterW, 27, "EST"}, attr);
  screen::RestoreWindowState(pc, saved);
}

}  // namespace kv::skeds
