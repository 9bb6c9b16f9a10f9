/*
 * Runs the full-screen EME calendar as two nested input loops. In month mode, arrows or the
 * pointer choose one of the thirteen menu items, and Enter, a left click, P or Y calculate, show
 * or print months. PgDn or a right click enters day mode, where a cursor or the pointer moves over
 * the grid; Enter or a left click reads the day number off the screen and opens its detail. month_
 * holds the last calculated month and is shared by the day details and the printing. selected_,
 * pointer_, monthHint_ and keepStatus_ carry state between passes; EmeCalendar saves and restores
 * the window and cursor around one Run.
 */
#include "calendar/eme_calendar.h"

#include <algorithm>
#include <optional>
#include <string>

#include "calendar/calendar_month.h"
#include "calendar/calendar_screen.h"
#include "calendar/day_detail.h"
#include "calendar/month_menu.h"
#include "calendar/moon_data_listing.h"
#include "calendar/other_month_prompt.h"
#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/key_or_mouse.h"
#include "screen/printer_status.h"
#include "screen/screen_read.h"
#include "screen/window_state.h"
#include "stations/dialog_settings.h"

namespace kv::calendar {

namespace {

namespace scan = platform::scan;
using Click = screen::MouseReading::Click;
using platform::key::kEnter;
using platform::key::kEsc;

constexpr std::string_view kMouseMenuHint =
    "or use the Mouse to select and Left button to calculate";
constexpr std::string_view kDetailHint = "Press <PgDn> for detailed data on specific day(s)";
constexpr std::string_view kMouseDetailHint =
    "<PgDn> or Right mouse button to detail specific day(s)";
constexpr std::string_view kDayModeHint =
    "Use arrow keys to move, then press <Return>...  (<Esc>=QUIT)";
constexpr std::string_view kMouseDayModeLegend =
    "\x1A\x18\x19\x1B or Mouse to move, <Return> or Left button to select";
constexpr std::string_view kMouseDayModeHint = "<Esc> or Right button to QUIT";

// Where the pointer may go in month mode (the menu) and in day mode (the grid).
constexpr platform::WindowRect kMenuPointerRange{2, 2, 78, 2};
// Day mode confines the pointer to the grid, from the first day-number row down.
constexpr platform::WindowRect kGridPointerRange{2, kFirstCellRow, 79, 24};

// The day-number position an arrow key leads to; the cursor stops at the grid's edges.
CellPosition MovedDayCursor(CellPosition at, std::uint8_t key) {
  // Each comparison is 0 or 1, so across and down are -1, 0 or +1; any other key leaves the
  // position unchanged.
  const int across = (key == scan::kRight) - (key == scan::kLeft);
  const int down = (key == scan::kDown) - (key == scan::kUp);
  // Example: from column 69, Right gives 80, which is clamped back to 69.
  at.column = std::clamp(at.column + across * kCellColumnStep, kFirstCellColumn, kLastCellColumn);
  at.row = std::clamp(at.row + down * kCellRowStep, kFirstCellRow, kLastCellRow);
  return at;
}

// A click lands on the day-number position at or left of the pointer, on its row or above.
CellPosition SnappedDayCursor(CellPosition at) {
  auto snap = [](int value, int first, int last, int step) {
    // Integer division drops to a step boundary. Column 20 gives 3 + 17 / 11 * 11 = 14 and row 9
    // gives 6 + 3 / 4 * 4 = 6; values before the first position give the first, values past the
    // last give the last.
    return std::clamp(first + std::max(value - first, 0) / step * step, first, last);
  };
  return {snap(at.column, kFirstCellColumn, kLastCellColumn, kCellColumnStep),
          snap(at.row, kFirstCellRow, kLastCellRow, kCellRowStep)};
}

// The menu item under the pointer.
int ItemAt(int column) {
  // Columns 1 to 6 give item 1, 7 to 12 give item 2, and so on; the clamp keeps columns past the
  // menu on item 13.
  return std::clamp((column + 5) / 6, 1, kMenuItems);
}

class CalendarScreen {
 public:
  CalendarScreen(platform::Machine& pc, const CalendarSettings& settings,
                 const engine::UtcClock& now, const stations::StationFix& station1,
                 screen::PrinterPage& page)
      : pc_(pc),
        settings_(settings),
        mouse_(settings.mouse),
        station1_(station1),
        page_(page),
        menu_(BuildMonthMenu(now.year, now.month)),
        monthHint_(mouse_.Present() ? kMouseMenuHint : "") {}

  void Run() {
    DrawCalendarScreen(pc_);
    ShowHint(pc_, monthHint_);
    // Item i's text starts at column 6 * i - 4, so the pointer lands on the selected item.
    PointerToMenu(6 * selected_ - 4);
    for (;;) {
      // Skipped for one pass after a printer failure, so the status shown over the menu row stays
      // until the next input.
      if (!keepStatus_) DrawMenu(pc_, menu_, selected_);
      keepStatus_ = false;
      const screen::KeyOrMouse input = screen::WaitForKeyOrMouse(pc_, mouse_, pointer_);
      if (input.IsKey(kEsc)) return;
      // Keys go to MonthModeKey; any mouse reading, a move as well as a click, goes to
      // MonthModeMouse.
      if (input.isKey) {
        MonthModeKey(input);
      } else {
        MonthModeMouse(input.mouse);
      }
    }
  }

 private:
  void MonthModeKey(const screen::KeyOrMouse& key) {
    // Printable characters are settled in this switch. Only ch 0, an extended key, falls through
    // to the scan-code switch; other characters are ignored.
    switch (key.ch) {
      case kEnter:
        Calculate();
        return;
      case 'P':
      case 'p':
        PrintMonth();
        return;
      case 'Y':
      case 'y':
        PrintYear();
        return;
      case 0:
        break;
      default:
        return;
    }
    switch (key.scan) {
      case scan::kRight:
        // The selection wraps from 13 to 1 and from 1 to 13.
        Select(selected_ == kMenuItems ? 1 : selected_ + 1, +6);
        break;
      case scan::kLeft:
        Select(selected_ == 1 ? kMenuItems : selected_ - 1, -6);
        break;
      case scan::kPgDn:
        DayMode();
        break;
      case scan::kShiftF1:
        Help();
        break;
      default:
        break;
    }
  }

  void MonthModeMouse(const screen::MouseReading& mouse) {
    // Even a plain move changes the selection to the item under the pointer.
    selected_ = ItemAt(mouse.column);
    // Calculate's result is ignored here; an abandoned "Other" leaves the grid as it was.
    if (mouse.click == Click::kLeft) Calculate();
    if (mouse.click == Click::kRight) DayMode();
  }

  // An arrow key: the pointer goes along by `step` columns, or to the end the selection
  // wrapped to.
  void Select(int item, int step) {
    // The pointer follows its last column rather than the item's start, so an offset within an
    // item is kept.
    int column = pointer_.column + step;
    // Wrapping to item 1 puts the pointer at column 1; wrapping to item 13 puts it at 13's start,
    // column 74.
    if (item == 1 && step > 0) column = 1;
    if (item == kMenuItems && step < 0) column = 6 * kMenuItems - 4;
    selected_ = item;
    if (mouse_.Present()) mouse_.moveTo(column, pointer_.row);
  }

  void PointerToMenu(int column) {
    if (!mouse_.Present()) return;
    // The limit is set before the move, so the move lands inside the menu row; the call after day
    // mode also replaces the grid limit.
    mouse_.limit(kMenuPointerRange);
    mouse_.moveTo(column, kMenuPointerRange.top);
    mouse_.showPointer(true);
  }

  void Help() { stations::OpenHelp(pc_, DialogSettingsOf(settings_), kCalendarHelpTopic); }

  // Calculates the selected item's month and shows it; false when "Other" was left with Esc.
  bool Calculate() {
    // menu_ is indexed from 0, selected_ counts from 1.
    MonthItem& item = menu_[selected_ - 1];
    if (item.IsOther()) {
      const std::optional<MonthItem> chosen = AskOtherMonth(pc_, settings_);
      if (!chosen) return false;
      // The chosen month replaces the "Other" slot, so later selections of that item calculate the
      // month without asking, as long as its month is not 0.
      item = *chosen;
      DrawMenu(pc_, menu_, selected_);
    }
    // Old figures are blanked before the month is worked out.
    ClearCells(pc_);
    CalculateMonth(month_, item.year, item.month, settings_.bandMhz);
    DrawMonthCells(pc_, month_);
    // Once a month exists, the hint points to the day details.
    monthHint_ = mouse_.Present() ? kMouseDetailHint : kDetailHint;
    ShowHint(pc_, monthHint_);
    return true;
  }

  // The last calculated month, or the selected one when none has been calculated yet.
  bool PrintMonth() {
    // true here means no printer failure, so PrintYear carries on even when "Other" was cancelled.
    if (!month_.Calculated() && !Calculate()) return true;
    if (PrintMoonDataListing(pc_.printer(), page_, month_)) return true;
    screen::ShowPrinterStatus(pc_, screen::PrinterState::kNotReady, settings_.morse,
                              settings_.audioAlertsOn);
    keepStatus_ = true;
    return false;
  }

  void PrintYear() {
    // Only items 1 to 12 are printed, so "Other" is never included. Each month is recalculated and
    // printed in turn, and the loop stops at the first printer failure with that item still
    // selected.
    for (int item = 1; item <= 12; ++item) {
      selected_ = item;
      DrawMenu(pc_, menu_, selected_);
      Calculate();
      if (!PrintMonth()) return;
    }
  }

  void ShowDayModeHints() {
    ClearTitleRow(pc_, 1);
    if (!mouse_.Present()) {
      ShowHint(pc_, kDayModeHint);
      return;
    }
    ClearTitleRow(pc_, 2);
    screen::WriteAt(pc_, 10, 2, kMouseDayModeLegend,
                    screen::ColorAttr(pc_.console, screen::kBlue, screen::kWhite, false));
    ShowHint(pc_, kMouseDayModeHint);
  }

  void DayMode() {
    ShowDayModeHints();
    // Day mode always starts on cell 1.
    CellPosition at = CellAt(1);
    // With a mouse, the pointer marks the position; without one, the text cursor does.
    if (mouse_.Present()) {
      mouse_.limit(kGridPointerRange);
      mouse_.moveTo(at.column, at.row);
    } else {
      screen::ShowCursor(pc_, settings_.cursor);
    }
    for (;;) {
      // The console cursor is placed even with a mouse, before each wait.
      pc_.console.GotoXY(at.column, at.row);
      const screen::KeyOrMouse input = screen::WaitForKeyOrMouse(pc_, mouse_, pointer_);
      if (input.IsKey(kEsc) || input.IsClick(Click::kRight)) break;
      if (input.IsKey(kEnter)) {
        SelectDay(at);
      } else if (input.IsExtended(scan::kShiftF1)) {
        Help();
      } else if (input.isKey && input.ch == 0) {
        at = MovedDayCursor(at, input.scan);
        if (mouse_.Present()) mouse_.moveTo(at.column, at.row);
      } else if (!input.isKey) {
        // Moves only track the pointer. A left click snaps to a day-number position, because
        // SelectDay reads the text found exactly there.
        at = {input.mouse.column, input.mouse.row};
        if (input.mouse.click == Click::kLeft) {
          at = SnappedDayCursor(at);
          SelectDay(at);
        }
      }
    }
    // Day mode is undone: the legend row the mouse legend replaced is redrawn, the month hint
    // comes back, and the pointer is limited to the menu again.
    screen::HideCursor(pc_);
    DrawLegend(pc_);
    ShowHint(pc_, monthHint_);
    PointerToMenu(6 * selected_ - 4);
  }

  // A day opens its detail; anything else (an empty cell) gives the Morse letter T.
  void SelectDay(CellPosition at) {
    // Reads the two characters at the day-number position. Example: "7 " gives 7, "23" gives 23,
    // and two blanks give 0.
    const std::string text = screen::ReadScreenText(pc_, 2, at.column, at.row);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int day = 0;
    if (digit(text[0]))
      day = digit(text[1]) ? (text[0] - '0') * 10 + (text[1] - '0') : text[0] - '0';
    // Day 0, from a blank cell, and any number past the month's last day take the Morse branch.
    if (day < 1 || day > month_.LastDay()) {
      stations::SoundAlert(pc_, DialogSettingsOf(settings_), "T");
      return;
    }
    ShowDayDetail(pc_, settings_, month_, day, station1_);
    // The cursor is shown again for the grid once the detail has closed.
    if (!mouse_.Present()) screen::ShowCursor(pc_, settings_.cursor);
  }

  platform::Machine& pc_;
  const CalendarSettings& settings_;
  const screen::TextMouse& mouse_;
  const stations::StationFix& station1_;
  screen::PrinterPage& page_;
  MonthMenu menu_;
  // 1-based index of the highlighted menu item, 1 to kMenuItems.
  int selected_ = 1;
  CalendarMonth month_;
  // Views one of the constant hints; it is shown again whenever day mode ends.
  std::string_view monthHint_;
  // WaitForKeyOrMouse updates this reading, and Select reads its column and row.
  screen::MouseReading pointer_;  // as last seen
  // The printer status stands over the menu row until the next key.
  bool keepStatus_ = false;
};

}  // namespace

void EmeCalendar(platform::Machine& pc, const CalendarSettings& settings,
                 const engine::UtcClock& now, const stations::StationFix& station1,
                 screen::PrinterPage& printerPage) {
  // Held until the function returns, spanning Run and the restores after it.
  const platform::MouseInUse mouseInUse(pc, settings.mouse.Present());
  const screen::WindowState window = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);
  // The temporary lives for the whole Run, which returns only on Esc in month mode.
  CalendarScreen(pc, settings, now, station1, printerPage).Run();
  if (settings.mouse.Present()) settings.mouse.showPointer(false);
  screen::RestoreWindowState(pc, window);
  pc.screen.cursorShape = cursor;
}

}  // namespace kv::calendar
