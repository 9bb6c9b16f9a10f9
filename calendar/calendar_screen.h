#pragma once

#include <string_view>

#include "calendar/calendar_month.h"
#include "calendar/month_menu.h"
#include "platform/machine.h"

namespace kv::calendar {

inline constexpr int kCells = 35;
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 3;
// Day-number positions: columns 3, 14, ... 69 and rows 6, 10, ... 22.
inline constexpr int kFirstCellColumn = 3;
inline constexpr int kLastCellColumn = 69;
inline constexpr int kCellColumnStep = 11;
inline constexpr int kFirstCellRow = 6;
inline constexpr int kLastCellRow = 22;
inline constexpr int kCellRowStep = 4;

struct CellPosition {
  int column = 0;
  int row = 0;
  bool operator==(const CellPosition&) const = default;
};

// Top-left corner of cell 1..35.
CellPosition CellAt(int cell);

// The cell of a day; the last days of a long month that starts late in the week wrap into
// the first row.
int CellOfDay(int day, int firstWeekday);

// The whole calendar screen: colours, legend, frame and grid; the menu row and the hint row
// are left empty.
void DrawCalendarScreen(platform::Machine& pc);

// Row 2: the month-mode keys.
void DrawLegend(platform::Machine& pc);

// Row 1: the items at column 6*i - 4, the selected one highlighted.
void DrawMenu(platform::Machine& pc, const MonthMenu& menu, int selected);

// Blanks row 1 or 2 or 3 in the title bar's colours, or writes a hint centred on row 3.
void ClearTitleRow(platform::Machine& pc, int row);
void ShowHint(platform::Machine& pc, std::string_view hint);

// Blanks every cell of the grid.
void ClearCells(platform::Machine& pc);

// Draws every day of a calculated month into its cell.
void DrawMonthCells(platform::Machine& pc, const CalendarMonth& month);

}  // namespace kv::calendar
