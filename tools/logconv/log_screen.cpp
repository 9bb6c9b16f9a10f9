/*
 * Draws the program's screen pieces and the small prompts its jobs use, all through the console's
 * current window. DrawLogConversionScreen and DrawMenu set the window themselves. WriteLineAt,
 * AskName, ShowOpenFailure and AskYes write into whatever window the caller left, so OpenJobWindow
 * or DrawMenu has to run first. Rows passed to them count from the top of that window.
 */
#include "tools/logconv/log_screen.h"

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/frame.h"
#include "screen/window_state.h"
#include "tools/common/framed_window.h"
#include "tools/common/key_press.h"
#include "tools/logconv/entry.h"

namespace kv::logconv {

namespace {
constexpr std::uint8_t kShade = 177;
}  // namespace

void DrawLogConversionScreen(platform::Machine& pc) {
  platform::Console& con = pc.console;
  // Full screen first, so the shade covers every cell before the title bar is drawn.
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::FillWindow(pc, kShade, screen::ColorAttr(con, screen::kBlue, screen::kLightGray, false));
  // Narrowing to row 1 keeps the fill and the centred title on the title bar.
  con.Window(1, 1, platform::kScreenColumns, 1);
  screen::FillWindow(pc, ' ', screen::ColorAttr(con, screen::kLightGray, screen::kBlack, true));
  screen::CenterText(pc, "KV V 3.0 LOG CONVERSION UTILITY", 1);
  // The full screen is restored, so callers start from the whole screen.
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
}

void DrawMenu(platform::Machine& pc, std::string_view heading,
              const std::vector<std::string_view>& choices) {
  platform::Console& con = pc.console;
  screen::HideCursor(pc);
  companion::OpenFramedWindow(pc, {12, 7, 68, 15}, "", screen::kDoubleFrame,
                              screen::ColorAttr(con, screen::kBlue, screen::kWhite, false));
  // The yellow heading is followed by white for the choices; the white stays set for later writes
  // in the menu window.
  screen::SetColors(con, screen::kBlue, screen::kYellow, false);
  screen::CenterText(pc, heading, 2);
  screen::SetColors(con, screen::kBlue, screen::kWhite, false);
  int row = 4;
  // Choices take one row each from row 4, indented by two blanks.
  for (std::string_view choice : choices) WriteLineAt(pc, row++, "  " + std::string(choice));
}

void OpenJobWindow(platform::Machine& pc) {
  platform::Console& con = pc.console;
  DrawLogConversionScreen(pc);
  companion::OpenFramedWindow(pc, {3, 3, 78, 24}, "", screen::kSingleFrame,
                              screen::ColorAttr(con, screen::kBlack, screen::kLightGray, false));
  // Narrows the window by one column on each side, so text does not touch the frame; top and
  // bottom are kept.
  con.Window(con.Window().left + 1, con.Window().top, con.Window().right - 1, con.Window().bottom);
  // The cursor is shown for name entry because DrawMenu hides it.
  screen::ShowCursor(pc, platform::CursorShape{});
}

void WriteLineAt(platform::Machine& pc, int row, std::string_view text) {
  pc.console.GotoXY(1, row);
  pc.console.Write(text);
}

std::string AskName(platform::Machine& pc, int row, std::string_view question) {
  WriteLineAt(pc, row, question);
  return ReadFileName(pc);
}

void ShowOpenFailure(platform::Machine& pc, int row, const std::string& name,
                     std::string_view tail) {
  pc.Tone(500, 500);
  WriteLineAt(pc, row, "Unable to open " + name + " !" + std::string(tail));
  companion::WaitForEsc(pc);
}

bool AskYes(platform::Machine& pc, std::string_view question) {
  pc.console.Write(question);
  const companion::KeyPress key = companion::ReadKeyPress(pc);
  // Enter counts as yes, so yes is the default answer.
  return key.ch == 'Y' || key.ch == 'y' || key.ch == platform::key::kEnter;
}

}  // namespace kv::logconv
