/*
 * Draws the calendar's text screen: a blank body, a blue title area of three rows (menu, key
 * legend, hint), the weekday headings and a framed grid of day cells. It then fills those cells
 * from a calculated CalendarMonth. DrawCalendarScreen lays out the fixed parts; DrawMenu,
 * ShowHint, ClearCells and DrawMonthCells redraw single parts over it.
 */
#include "calendar/calendar_screen.h"

#include <cmath>
#include <string>

#include "engine/real_to_text.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/grid_lines.h"
#include "screen/text_helpers.h"

namespace kv::calendar {

namespace {

using screen::ColorAttr;

constexpr int kTitleLeft = 2;
constexpr int kTitleRight = 79;
constexpr int kLegendColumn = 10;
constexpr std::string_view kWeekdayHeadings =
    "Sun        Mon        Tue        Wed        Thu        Fri        Sat";

std::uint8_t Body(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kLightGray, screen::kBlack, true);
}
std::uint8_t TitleBar(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kWhite, false);
}
std::uint8_t LegendKey(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kYellow, false);
}
std::uint8_t LegendText(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kLightGray, false);
}
std::uint8_t CellText(platform::Machine& pc, int color) {
  return ColorAttr(pc.console, screen::kLightGray, color, true);
}

// The frame spans rows 5..25 and columns 2..79. Horizontal lines at rows 9, 13, 17 and 21 make 5
// bands, and vertical lines at columns 13, 24, 35, 46, 57 and 68 make 7 columns.
void DrawGrid(platform::Machine& pc) {
  pc.console.Window(kTitleLeft, 5, kTitleRight, 25);
  const std::uint8_t body = Body(pc);
  screen::DrawFrame(pc, "", screen::kSingleFrame, body, body);
  // The full screen is made the window again before the grid lines and any later writes.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  pc.console.SetTextAttr(body);
  for (int row = 9; row <= 21; row += 4) screen::DrawGridLineH(pc, row, kTitleLeft, kTitleRight);
  for (int column = 13; column <= 68; column += 11) screen::DrawGridLineV(pc, column, 5, 25);
}

// Text that ends at a column.
void WriteEndingAt(platform::Machine& pc, int lastColumn, int row, const std::string& text,
                   std::uint8_t attr) {
  // The start column is lastColumn - length + 1. For example, "Dec 12" (6 characters) ending at
  // column 20 starts at 15.
  screen::WriteAt(pc, lastColumn - static_cast<int>(text.size()) + 1, row, text, attr);
}

void DrawDayCell(platform::Machine& pc, const DayRecord& day, int number, CellPosition at) {
  const std::uint8_t blue = CellText(pc, screen::kBlue);
  const int numberColor = IsWeekend(day.weekday) ? screen::kMagenta : screen::kBlack;
  screen::WriteAt(pc, at.column, at.row, screen::IntToText(number), CellText(pc, numberColor));
  // The declination is rounded to whole degrees; a negative value keeps its sign in the text.
  const long degrees = std::lround(day.declination);
  WriteEndingAt(pc, at.column + kCellWidth - 1, at.row, "Dec " + screen::IntToText(degrees), blue);
  if (day.newMoon) screen::WriteAt(pc, at.column, at.row + 1, "NM", CellText(pc, screen::kRed));
  if (day.fullMoon) screen::WriteAt(pc, at.column, at.row + 1, "FM", blue);
  // Perigee and Apogee share the second row, written to the right of any NM or FM mark.
  if (day.perigee) screen::WriteAt(pc, at.column + 3, at.row + 1, "Perigee", blue);
  if (day.apogee) screen::WriteAt(pc, at.column + 4, at.row + 1, "Apogee", blue);
  // The absolute value is used, so the sign of Dgrd is never shown.
  WriteEndingAt(pc, at.column + kCellWidth - 1, at.row + 2,
                "Dgr=" + engine::RealToText(std::fabs(day.dgrd), 0, 1) + "dB", blue);
}

}  // namespace

CellPosition CellAt(int cell) {
  // Dividing by 7.1 rather than 7 keeps each seventh cell in its row: cells 1..7 give row 0 and
  // 8..14 give row 1 (14/7.1 is about 1.97), so cell 35 lands in row 4.
  return {((cell - 1) % 7) * kCellColumnStep + kFirstCellColumn,
          static_cast<int>(cell / 7.1) * kCellRowStep + kFirstCellRow};
}

int CellOfDay(int day, int firstWeekday) {
  // Example: day 1 with a first weekday of 4 is cell 4. A cell past kCells wraps back by kCells
  // into the first row.
  const int cell = day + firstWeekday - 1;
  return cell > kCells ? cell - kCells : cell;
}

void DrawCalendarScreen(platform::Machine& pc) {
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  const std::uint8_t body = Body(pc);
  // Every screen row is filled with spaces in the body color before anything else is drawn.
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    screen::WriteCharsAt(pc, 1, row, platform::kScreenColumns, ' ', body);
  }
  for (int row = 1; row <= 3; ++row) ClearTitleRow(pc, row);
  DrawLegend(pc);
  screen::WriteAt(pc, 6, 4, kWeekdayHeadings, body);
  DrawGrid(pc);
}

void DrawLegend(platform::Machine& pc) {
  ClearTitleRow(pc, 2);
  struct Part {
    std::string_view text;
    bool key;
  };
  static constexpr Part kParts[] = {
      {"\x1A\x1B", true},
      {" select mo.  ", false},
      {"\x11\xC4\xD9", true},
      {" calculate  ", false},
      {"P", true},
      {"rint mo.  print ", false},
      {"Y", true},
      {"ear  ", false},
      {"Esc", true},
      {" QUIT", false},
  };
  // The parts alternate between key and text colors. Each part starts at the column after the
  // previous one, so the legend runs on unbroken from column 10.
  int column = kLegendColumn;
  for (const Part& part : kParts) {
    screen::WriteAt(pc, column, 2, part.text, part.key ? LegendKey(pc) : LegendText(pc));
    column += static_cast<int>(part.text.size());
  }
}

void DrawMenu(platform::Machine& pc, const MonthMenu& menu, int selected) {
  // The whole row, so that nothing shown over it (the printer status) stays.
  ClearTitleRow(pc, 1);
  // ClearTitleRow only covers columns 2..79, so column 80 of the menu row is blanked separately.
  screen::WriteCharsAt(pc, platform::kScreenColumns, 1, 1, ' ', Body(pc));
  const std::uint8_t plain = LegendText(pc);
  const std::uint8_t highlighted = ColorAttr(pc.console, screen::kRed, screen::kWhite, true);
  for (int i = 1; i <= kMenuItems; ++i) {
    // Item i starts at column 6i-4: item 1 is at 2 and item 12 is at 68.
    screen::WriteAt(pc, 6 * i - 4, 1, menu[i - 1].text, i == selected ? highlighted : plain);
  }
}

void ClearTitleRow(platform::Machine& pc, int row) {
  screen::WriteCharsAt(pc, kTitleLeft, row, kTitleRight - kTitleLeft + 1, ' ', TitleBar(pc));
}

void ShowHint(platform::Machine& pc, std::string_view hint) {
  ClearTitleRow(pc, 3);
  const int width = kTitleRight - kTitleLeft + 1;
  // The hint is centered in the 78 columns of the title area. For example, a 20-character hint
  // starts at 2 + 29 = 31.
  const int column = kTitleLeft + (width - static_cast<int>(hint.size())) / 2;
  screen::WriteAt(pc, column, 3, hint, TitleBar(pc));
}

void ClearCells(platform::Machine& pc) {
  const std::uint8_t body = Body(pc);
  // Blanks each cell's kCellHeight rows of kCellWidth columns in the body color, leaving the grid
  // lines between the cells.
  for (int cell = 1; cell <= kCells; ++cell) {
    const CellPosition at = CellAt(cell);
    for (int row = 0; row < kCellHeight; ++row) {
      screen::WriteCharsAt(pc, at.column, at.row + row, kCellWidth, ' ', body);
    }
  }
}

void DrawMonthCells(platform::Machine& pc, const CalendarMonth& month) {
  // LastDay is dayAfter - 1, so a month not yet calculated (dayAfter 0) draws no cells.
  for (int day = 1; day <= month.LastDay(); ++day) {
    DrawDayCell(pc, month.days[day], day, CellAt(CellOfDay(day, month.firstWeekday)));
  }
}

}  // namespace kv::calendar
