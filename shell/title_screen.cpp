/*
 * Paints the title screen once and does not wait for a key. It draws a shaded panel from row 2 to
 * row 24 holding the block-letter name, an underline and two text lines. Each row is built as a
 * 78-character string and written at column 1.
 */
#include "shell/title_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/block_art.h"
#include "screen/colors.h"

namespace kv::shell {

namespace {
constexpr std::uint8_t kShade = 176;
constexpr int kPanelTop = 2;
constexpr int kPanelBottom = 24;
constexpr int kArtTop = 6;
constexpr int kArtColumn = 12;

// The product name in block letters: '#' a full block, '^' an upper and '_' a lower half.
constexpr std::array<std::string_view, 5> kNameArt = {
    "##   ## ####### ##      ##   ## _#####_ ######_  _###_  ",
    "##  ##^ ##      ##      ##   ## ##   ## ##   ## ##   ## ",
    "####^   ######  ##      ^## ##^ ##   ## ######^ ####### ",
    "## ^##_ ##      ##       ^###^  ##   ## ##  ^#_ ##   ## ",
    "##   ## ####### #######   ^#^   ^#####^ ##   ## ##   ## ",
};

// The top and bottom rows are shaded over indices 3 to 77. Every other row gets a two-cell border
// at each side, at indices 3-4 and 76-77.
std::string PanelRow(int row) {
  std::string line(78, ' ');
  if (row == kPanelTop || row == kPanelBottom) {
    line.replace(3, 75, 75, static_cast<char>(kShade));
  } else {
    line[3] = line[4] = line[76] = line[77] = static_cast<char>(kShade);
  }
  return line;
}

void Put(std::string& line, int column, std::string_view text) {
  // Columns are 1-based. replace swaps text.size() characters for the text, so the row stays 78
  // long as long as the text fits.
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}
}  // namespace

void ShowTitleScreen(platform::Machine& pc) {
  platform::Console& con = pc.console;
  con.Window(1, 1, 80, 25);
  screen::SetColors(con, screen::kBlack, screen::kLightGray, false);
  con.ClrScr();
  for (int row = kPanelTop; row <= kPanelBottom; ++row) {
    std::string line = PanelRow(row);
    // Art rows 0 to 4 land on screen rows 6 to 10. For example, row 8 draws kNameArt[2].
    const int artRow = row - kArtTop;
    if (artRow >= 0 && artRow < static_cast<int>(kNameArt.size())) {
      Put(line, kArtColumn, screen::BlockArt(kNameArt[artRow]));
    }
    if (row == 10) Put(line, 68, "ver 3.06");
    // Row 12 gets a line of 55 upper-half marks under the name, starting at the art column.
    if (row == 12) Put(line, kArtColumn, screen::BlockArt(std::string(55, '^')));
    if (row == 22) Put(line, 17, "Moon / Sun / Star Tracking   with  \"Sked Search\"");
    con.GotoXY(1, row);
    con.Write(line);
  }
  con.Window(1, 1, 80, 25);
}

}  // namespace kv::shell
