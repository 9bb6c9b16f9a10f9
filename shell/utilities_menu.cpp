/*
 * Runs the utilities menu: a full-screen frame with fifteen boxes, eight of them choices, and a
 * prompt line, then a key loop until Esc. A digit key runs the matching item's action, and the
 * menu is redrawn afterwards. Shift+F1 shows the help topic over the menu and restores the window.
 * Alt+H shows the key page and forces a redraw. The result is true if any action that ran marks a
 * restart.
 */
#include "shell/utilities_menu.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/window_state.h"

namespace kv::shell {

namespace {

// Each box is 21 columns by 3 rows including its frame, which leaves one inner row of 19 cells.
constexpr int kBoxWidth = 21;
constexpr int kBoxHeight = 3;
constexpr int kHelpRow = 24;
constexpr int kPromptColumn = 17;
constexpr int kPromptRow = 25;

struct MenuBox {
  int column;
  int row;
  std::string_view text;
};

// The boxes form three columns of five, four rows apart. Only text containing '-' is treated as a
// choice, so filler text must not contain that character.
constexpr std::array<MenuBox, 15> kBoxes{{
    {4, 3, " 1 - CONFIGURE    "},
    {4, 7, " 2 - MODIFY DIR   "},
    {4, 11, " 3 - SKED LIST    "},
    {4, 15, " 4 - SNR CALC     "},
    {4, 19, " 5 - UPDATE DIR   "},
    {30, 3, " 6 - CONVERT LOG  "},
    {30, 7, " 7 - EME CALENDAR "},
    {30, 11, " 8 - PRINTOUTS    "},
    {30, 15, "      Still       "},
    {30, 19, "     plenty       "},
    {56, 3, "       of         "},
    {56, 7, "      room        "},
    {56, 11, "      for         "},
    {56, 15, "      your        "},
    {56, 19, "  suggestions!    "},
}};

void FullScreen(platform::Machine& pc) {
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
}

// A choice (its text carries "-") stands out in red and blue; the others are dark.
void DrawBox(platform::Machine& pc, const MenuBox& box) {
  platform::Console& con = pc.console;
  const bool choice = box.text.find('-') != std::string_view::npos;
  // DrawFrame leaves the window on the frame's inside, so row 1, column 1 below is the first inner
  // cell and 19 cells fill the row.
  con.Window(box.column, box.row, box.column + kBoxWidth - 1, box.row + kBoxHeight - 1);
  const std::uint8_t frameAttr =
      choice ? screen::ColorAttr(con, screen::kRed, screen::kWhite, false)
             : screen::ColorAttr(con, screen::kBlack, screen::kDarkGray, false);
  screen::DrawFrame(pc, "", choice ? screen::kDoubleFrame : screen::kSingleFrame, frameAttr,
                    frameAttr);
  const std::uint8_t textAttr =
      choice ? screen::ColorAttr(con, screen::kBlue, screen::kWhite, true)
             : screen::ColorAttr(con, screen::kBlack, screen::kLightGray, false);
  screen::WriteCharsAt(pc, 1, 1, kBoxWidth - 2, ' ', textAttr);
  screen::WriteAt(pc, 1, 1, box.text, textAttr);
}

void DrawMenu(platform::Machine& pc, const platform::CursorShape& cursor) {
  platform::Console& con = pc.console;
  FullScreen(pc);
  screen::SetColors(con, screen::kLightGray, screen::kBlack, false);
  screen::DrawFrame(pc, " KV UTILITIES MENU ", screen::kDoubleFrame, con.TextAttr(),
                    con.TextAttr());
  con.ClrScr();
  screen::SetColors(con, screen::kLightGray, screen::kBlue, false);
  for (const MenuBox& box : kBoxes) DrawBox(pc, box);

  // Each DrawBox narrowed the window to its box, so the full screen is restored before the prompt
  // is written.
  FullScreen(pc);
  screen::ShowCursor(pc, cursor);
  screen::SetColors(con, screen::kLightGray, screen::kBlack, false);
  screen::CenterText(pc, "Alt+H for HELP", kHelpRow);
  con.GotoXY(kPromptColumn, kPromptRow);
  con.Write(" Select by number... (<ESC> to quit utilities)  ");
}

void LeaveMenu(platform::Machine& pc) {
  FullScreen(pc);
  screen::SetColors(pc.console, screen::kBlack, screen::kWhite, false);
  pc.console.ClrScr();
  screen::HideCursor(pc);
}

const UtilityItem* ItemFor(const std::vector<UtilityItem>& items, std::uint8_t key) {
  const auto found = std::find_if(items.begin(), items.end(), [key](const UtilityItem& item) {
    // An item with an empty action never matches, so its key is ignored like any other unknown
    // key.
    return static_cast<std::uint8_t>(item.key) == key && item.action;
  });
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool UtilitiesMenu(platform::Machine& pc, const std::vector<UtilityItem>& items,
                   const platform::CursorShape& cursor, const screen::HelpHooks& help) {
  bool restart = false;
  bool redraw = true;
  for (;;) {
    if (redraw) DrawMenu(pc, cursor);
    redraw = false;
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEsc) break;
    // A zero key announces an extended key, whose scan code is the next read. Extended keys other
    // than the two below are ignored.
    if (key == 0) {
      const std::uint8_t scan = pc.ReadKey();
      if (scan == platform::scan::kShiftF1) {
        // The topic help is shown over the menu and only the window state is put back. The key
        // page, by contrast, needs a full redraw.
        const screen::WindowState state = screen::SaveWindowState(pc);
        help.ShowTopic(kUtilitiesHelpTopic);
        screen::RestoreWindowState(pc, state);
      } else if (scan == platform::scan::kAltH) {
        screen::HideCursor(pc);
        help.ShowKeyPage(kUtilitiesKeyPage);
        redraw = true;
      }
      continue;
    }
    const UtilityItem* item = ItemFor(items, key);
    if (item == nullptr) continue;
    // The redraw after the action calls ShowCursor again, so hiding the cursor lasts only for the
    // action.
    if (item->hidesCursor) screen::HideCursor(pc);
    item->action();
    // Once set, restart stays true until the menu is left.
    restart = restart || item->marksRestart;
    redraw = true;
  }
  LeaveMenu(pc);
  return restart;
}

}  // namespace kv::shell
