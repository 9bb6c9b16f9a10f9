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
#include "screen/printer_status.h"
#include "screen/screen_read.h"
#include "screen/window_state.h"
#include "stations/dialog_settings.h"

namespace kv::calendar {

namespace {

namespace scan = platform::scan;

// The day-number position an arrow key leads to; the cursor stops at the grid's edges.
CellPosition MovedDayCursor(CellPosition at, std::uint8_t key) {
  const int across = (key == scan::kRight) - (key == scan::kLeft);
  const int down = (key == scan::kDown) - (key == scan::kUp);
  at.column = std::clamp(at.column + across * kCellColumnStep, kFirstCellColumn, kLastCellColumn);
  at.row = std::clamp(at.row + down * kCellRowStep, kFirstCellRow, kLastCellRow);
  return at;
}
using platform::key::kEnter;
using platform::key::kEsc;

constexpr std::string_view kDetailHint = "Press <PgDn> for detailed data on specific day(s)";
constexpr std::string_view kDayModeHint =
    "Use arrow keys to move, then press <Return>...  (<Esc>=QUIT)";

// A key as read: the character, or 0 and the scan code.
struct Key {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
};

Key ReadKey(platform::Machine& pc) {
  Key key{pc.ReadKey(), 0};
  if (key.ch == 0) key.scan = pc.ReadKey();
  return key;
}

class CalendarScreen {
 public:
  CalendarScreen(platform::Machine& pc, const CalendarSettings& settings,
                 const engine::UtcClock& now, const stations::StationFix& station1,
                 screen::PrinterPage& page)
      : pc_(pc),
        settings_(settings),
        station1_(station1),
        page_(page),
        menu_(BuildMonthMenu(now.year, now.month)) {}

  void Run() {
    DrawCalendarScreen(pc_);
    ShowHint(pc_, monthHint_);
    for (;;) {
      if (!keepStatus_) DrawMenu(pc_, menu_, selected_);
      keepStatus_ = false;
      const Key key = ReadKey(pc_);
      if (key.ch == kEsc) return;
      MonthModeKey(key);
    }
  }

 private:
  void MonthModeKey(const Key& key) {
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
        selected_ = selected_ == kMenuItems ? 1 : selected_ + 1;
        break;
      case scan::kLeft:
        selected_ = selected_ == 1 ? kMenuItems : selected_ - 1;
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

  void Help() { stations::OpenHelp(pc_, DialogSettingsOf(settings_), kCalendarHelpTopic); }

  // Calculates the selected item's month and shows it; false when "Other" was left with Esc.
  bool Calculate() {
    MonthItem& item = menu_[selected_ - 1];
    if (item.IsOther()) {
      const std::optional<MonthItem> chosen = AskOtherMonth(pc_, settings_);
      if (!chosen) return false;
      item = *chosen;
      DrawMenu(pc_, menu_, selected_);
    }
    ClearCells(pc_);
    CalculateMonth(month_, item.year, item.month, settings_.bandMhz);
    DrawMonthCells(pc_, month_);
    monthHint_ = kDetailHint;
    ShowHint(pc_, monthHint_);
    return true;
  }

  // The last calculated month, or the selected one when none has been calculated yet.
  bool PrintMonth() {
    if (!month_.Calculated() && !Calculate()) return true;
    if (PrintMoonDataListing(pc_.printer(), page_, month_)) return true;
    screen::ShowPrinterStatus(pc_, screen::PrinterState::kNotReady, settings_.morse,
                              settings_.audioAlertsOn);
    keepStatus_ = true;
    return false;
  }

  void PrintYear() {
    for (int item = 1; item <= 12; ++item) {
      selected_ = item;
      DrawMenu(pc_, menu_, selected_);
      Calculate();
      if (!PrintMonth()) return;
    }
  }

  void DayMode() {
    ClearTitleRow(pc_, 1);
    ShowHint(pc_, kDayModeHint);
    CellPosition at = CellAt(1);
    screen::ShowCursor(pc_, settings_.cursor);
    for (;;) {
      pc_.console.GotoXY(at.column, at.row);
      const Key key = ReadKey(pc_);
      if (key.ch == kEsc) break;
      if (key.ch == kEnter) {
        SelectDay(at);
        screen::ShowCursor(pc_, settings_.cursor);
      } else if (key.ch == 0 && key.scan == scan::kShiftF1) {
        Help();
      } else if (key.ch == 0) {
        at = MovedDayCursor(at, key.scan);
      }
    }
    screen::HideCursor(pc_);
    DrawLegend(pc_);
    ShowHint(pc_, monthHint_);
  }

  // An empty cell gives the Morse letter T; a day opens its detail.
  void SelectDay(CellPosition at) {
    const std::string text = screen::ReadScreenText(pc_, 2, at.column, at.row);
    if (text[0] == ' ') {
      stations::SoundAlert(pc_, DialogSettingsOf(settings_), "T");
      return;
    }
    const int day =
        text[1] >= '0' && text[1] <= '9' ? (text[0] - '0') * 10 + (text[1] - '0') : text[0] - '0';
    if (day < 1 || day > month_.LastDay()) return;
    ShowDayDetail(pc_, settings_, month_, day, station1_);
  }

  platform::Machine& pc_;
  const CalendarSettings& settings_;
  const stations::StationFix& station1_;
  screen::PrinterPage& page_;
  MonthMenu menu_;
  int selected_ = 1;
  CalendarMonth month_;
  std::string_view monthHint_;
  // The printer status stands over the menu row until the next key.
  bool keepStatus_ = false;
};

}  // namespace

void EmeCalendar(platform::Machine& pc, const CalendarSettings& settings,
                 const engine::UtcClock& now, const stations::StationFix& station1,
                 screen::PrinterPage& printerPage) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  screen::HideCursor(pc);
  CalendarScreen(pc, settings, now, station1, printerPage).Run();
  screen::RestoreWindowState(pc, window);
  pc.screen.cursorShape = cursor;
}

}  // namespace kv::calendar
