/*
 * Draws the viewer's fixed screen and writes status messages into the status window it opens.
 * DrawViewerScreen has to run first, because the helpers below address rows and columns inside the
 * current console window, which it leaves at the status window's inside. ShowStatus clears that
 * window before centring its text and then presents the screen. ShowStatusNumber writes without
 * clearing, so it overlays part of the text ShowStatus centred.
 */
#include "tools/viewer/viewer_screen.h"

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "tools/common/framed_window.h"
#include "tools/common/key_press.h"

namespace kv::viewer {

namespace {
constexpr std::uint8_t kShade = 177;
// Row of the status window, counted from its top inside row, that holds the current step.
constexpr int kStatusRow = 3;

std::uint8_t StatusAttr(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kBlue, screen::kYellow, false);
}

// Blanks every row of the current window in the status colours, so it clears only the status
// window once DrawViewerScreen has narrowed the window.
void ClearStatus(platform::Machine& pc) {
  const int width = pc.console.Window().Width();
  for (int row = 1; row <= pc.console.Window().Height(); ++row) {
    screen::WriteCharsAt(pc, 1, row, width, ' ', StatusAttr(pc));
  }
}
}  // namespace

void DrawViewerScreen(platform::Machine& pc) {
  platform::Console& con = pc.console;
  // The window is reset to the full screen first, so the fill and both bars cover the whole screen
  // before the framed window narrows it again.
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::FillWindow(pc, kShade, screen::ColorAttr(con, screen::kBlue, screen::kLightGray, false));
  const std::uint8_t bar = screen::ColorAttr(con, screen::kBlue, screen::kWhite, false);
  screen::WriteCharsAt(pc, 1, 1, platform::kScreenColumns, ' ', bar);
  screen::WriteCharsAt(pc, 1, platform::kScreenRows, platform::kScreenColumns, ' ', bar);
  screen::CenterText(pc, "SCHED.SKD Viewer for KELVORA", 1);
  screen::CenterText(pc, "Orvane Software Systems", platform::kScreenRows);
  companion::OpenFramedWindow(pc, {15, 9, 65, 16}, " Status ", screen::kDoubleFrame,
                              screen::ColorAttr(con, screen::kBlue, screen::kWhite, false), true);
}

void ShowStatus(platform::Machine& pc, std::string_view text) {
  ClearStatus(pc);
  pc.console.SetTextAttr(StatusAttr(pc));
  screen::CenterText(pc, text, kStatusRow);
  pc.Present();
}

// The column counts from the status window's left edge.
void ShowStatusNumber(platform::Machine& pc, int column, std::string_view number) {
  screen::WriteAt(pc, column, kStatusRow, number, StatusAttr(pc));
}

void ShowNothingToView(platform::Machine& pc) {
  ClearStatus(pc);
  pc.console.SetTextAttr(StatusAttr(pc));
  screen::CenterText(pc, "Sorry, must either have", 2);
  screen::CenterText(pc, "a SCHED.SKD or SCHED.SRT file", 3);
  screen::CenterText(pc, "to run this utility.", 4);
  screen::CenterText(pc, "Press <Esc>", 6);
  companion::ReadKeyPress(pc);
}

}  // namespace kv::viewer
