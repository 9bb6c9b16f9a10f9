/*
 * Asks for another month. It saves the screen and window, writes a year hint on row 3, and draws a
 * framed box with shaded Month and Year fields. It then asks for the month and, only if one is
 * accepted, the year, and restores the screen and window before returning. Ask reads an entry
 * line, gives nothing on the quit entry, and passes the zero-padded entry to the parser. On
 * refusal it beeps, re-shades the field and asks again.
 */
#include "calendar/other_month_prompt.h"

#include <functional>
#include <string>

#include "calendar/calendar_screen.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/input_line.h"

namespace kv::calendar {

namespace {

// The box is two columns wider than the two-digit entry needs, so a four-digit year shows.
constexpr platform::WindowRect kBox{65, 1, 80, 4};
constexpr int kEntryColumn = 10;
constexpr int kMonthRow = 1;
constexpr int kYearRow = 2;
constexpr std::uint8_t kShade = 177;
constexpr int kMonthCells = 2;
constexpr int kYearCells = 4;
constexpr int kRefusalHz = 400;
constexpr int kRefusalMs = 50;
constexpr std::string_view kYearHint = "Year: 00-49 = 20xx, 50-99 = 19xx, or four digits 1901-2099";

template <typename Value>
std::optional<Value> Ask(platform::Machine& pc, const CalendarSettings& settings, int row,
                         int cells,
                         const std::function<std::optional<Value>(std::string_view)>& parse) {
  // The shading is redrawn in the console's current text attribute.
  const std::uint8_t attr = pc.console.TextAttr();
  for (bool first = true;; first = false) {
    // Only from the second try on: the fields were shaded once before the first ask.
    if (!first) screen::WriteCharsAt(pc, kEntryColumn, row, cells, kShade, attr);
    pc.console.GotoXY(kEntryColumn, row);
    const std::string entry = stations::ReadInputLine(
        pc, ' ', stations::EntryLineSetup(DialogSettingsOf(settings), kCalendarHelpTopic));
    if (entry == stations::kQuitEntry) return std::nullopt;
    // A one-digit entry such as 5 reaches the parser as 05.
    if (const std::optional<Value> value = parse(screen::ZeroPad(entry, 2))) return value;
    pc.Tone(kRefusalHz, kRefusalMs);
  }
}

}  // namespace

std::optional<MonthItem> AskOtherMonth(platform::Machine& pc, const CalendarSettings& settings) {
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  const screen::WindowState window = screen::SaveWindowState(pc);

  // The hint replaces the contents of row 3; RestoreScreen puts the row back.
  ClearTitleRow(pc, 3);
  screen::WriteAt(pc, 3, 3, kYearHint,
                  screen::ColorAttr(pc.console, screen::kBlue, screen::kWhite, false));
  pc.console.Window(kBox.left, kBox.top, kBox.right, kBox.bottom);
  const std::uint8_t attr = screen::ColorAttr(pc.console, screen::kLightGray, screen::kBlack, true);
  pc.console.ClrScr();
  screen::DrawFrame(pc, "", screen::kSingleFrame, attr, attr);
  screen::WriteAt(pc, 2, kMonthRow, "Month : ", attr);
  screen::WriteAt(pc, 2, kYearRow, "Year  : ", attr);
  screen::WriteCharsAt(pc, kEntryColumn, kMonthRow, kMonthCells, kShade, attr);
  screen::WriteCharsAt(pc, kEntryColumn, kYearRow, kYearCells, kShade, attr);

  std::optional<MonthItem> item;
  if (const auto month = Ask<int>(pc, settings, kMonthRow, kMonthCells, ParseMonth)) {
    if (const auto year = Ask<int>(pc, settings, kYearRow, kYearCells, ParseYear)) {
      // ItemFor takes the year first, then the month.
      item = ItemFor(*year, *month);
    }
  }
  // The screen is restored before the window state, as it was saved after it.
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, window);
  return item;
}

}  // namespace kv::calendar
