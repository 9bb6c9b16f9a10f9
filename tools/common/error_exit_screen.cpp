/*
 * Draws the companion programs' last screens. The exit handler restores the full screen, light
 * grey on black, and the cursor shape found at the start. After an error code it shows a boxed
 * message with the wrapped detail and waits for a key. Then it clears the screen.
 */
#include "tools/common/error_exit_screen.h"

#include <vector>

#include "platform/program_exit.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "tools/common/framed_window.h"

namespace kv::companion {

namespace {
constexpr std::uint8_t kLightGrayOnBlack = 0x07;

// Writes a line centred in the current window without reading control characters.
void CentreLine(platform::Machine& pc, const std::string& text, int row, std::uint8_t attr) {
  const int width = pc.console.Window().Width();
  const std::string line = screen::Limit(text, static_cast<std::size_t>(width));
  // The box's inside is 59 wide; for the 46-character message the start is (59 + 2) / 2 - 46 / 2 =
  // 30 - 23 = 7, leaving 6 blanks before it and 7 after.
  screen::WriteAt(pc, (width + 2) / 2 - static_cast<int>(line.size()) / 2, row, line, attr);
}
// The words of a text in lines of at most `width` characters (a longer word is cut).
std::vector<std::string> WrapWords(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    // Words end at each blank, so two blanks in a row give an empty word.
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // A word longer than the width still makes a line alone; the cut comes from Limit in
    // CentreLine.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // Past the last word, start exceeds the size and the loop ends.
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void ShowErrorExitScreen(platform::Machine& pc, const std::string& detail) {
  pc.Tone(500, 500);
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  con.SetTextAttr(kLightGrayOnBlack);
  con.ClrScr();
  const std::uint8_t attr = screen::ColorAttr(con, screen::kRed, screen::kWhite, true);
  OpenFramedWindow(pc, {10, 10, 70, 14}, "", screen::kDoubleFrame, attr);
  CentreLine(pc, kProcessNotCompleted, 1, attr);
  // What failed, on the rows below, as far as they hold it.
  const std::size_t width = static_cast<std::size_t>(con.Window().Width());
  int row = 2;
  for (const std::string& line : WrapWords(detail, width)) {
    // The inside has 3 rows, so only 2 lines of detail fit; the rest is dropped.
    if (row > con.Window().Height()) break;
    CentreLine(pc, line, row++, attr);
  }
  // Flushing first keeps a key typed earlier from closing the box at once.
  pc.FlushKeys();
  // A zero is followed by a second code, which is read too.
  if (pc.ReadKey() == 0) pc.ReadKey();
}

void CompanionExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                          const platform::CursorShape& savedCursor) {
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  con.SetTextAttr(kLightGrayOnBlack);
  screen::ShowCursor(pc, savedCursor);
  if (exitCode != 0 && exitCode != platform::kUserBreakExitCode) {
    ShowErrorExitScreen(pc, detail);
    // The error screen left the window at the box's inside in its colours, so both are reset
    // before clearing.
    con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
    con.SetTextAttr(kLightGrayOnBlack);
  }
  con.ClrScr();
  con.GotoXY(1, 24);
}

}  // namespace kv::companion
