#include "tools/common/error_exit_screen.h"

#include "platform/program_exit.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"

namespace kv::companion {

namespace {
constexpr std::uint8_t kLightGrayOnBlack = 0x07;

// Writes a line centred in the current window without reading control characters.
void CentreLine(platform::Machine& pc, const std::string& text, int row, std::uint8_t attr) {
  const int width = pc.console.Window().Width();
  const std::string line = screen::Limit(text, static_cast<std::size_t>(width));
  screen::WriteAt(pc, (width + 2) / 2 - static_cast<int>(line.size()) / 2, row, line, attr);
}
}  // namespace

void ShowErrorExitScreen(platform::Machine& pc, const std::string& detail) {
  pc.Tone(500, 500);
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  con.SetTextAttr(kLightGrayOnBlack);
  con.ClrScr();
  con.Window(10, 10, 70, 14);
  const std::uint8_t attr = screen::ColorAttr(con, screen::kRed, screen::kWhite, true);
  screen::FillWindow(pc, ' ', attr);
  screen::DrawFrame(pc, "", screen::kDoubleFrame, attr, attr);
  CentreLine(pc, kProcessNotCompleted, 1, attr);
  if (!detail.empty()) CentreLine(pc, detail, 3, attr);
  pc.FlushKeys();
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
    con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
    con.SetTextAttr(kLightGrayOnBlack);
  }
  con.ClrScr();
  con.GotoXY(1, 24);
}

}  // namespace kv::companion
