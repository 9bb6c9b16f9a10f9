/*
 * Tests the calendar screen's drawing and layout helpers directly on a headless machine. The first
 * two tests cover the arithmetic from cell number to screen corner and from day to cell. The
 * others cover the drawn grid's joins and bar colours, how the menu marks its selection, what a
 * day cell shows, how clearing leaves the grid lines, and the attributes used in monochrome.
 */
#include "calendar/calendar_screen.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"

namespace kv::calendar {
namespace {

using platform::headless::HeadlessMachine;

// Cell n starts at column 3 + 11 * ((n - 1) % 7) and row 6 + 4 * ((n - 1) / 7). For cell 14 that
// gives 3 + 66 = 69 and row 6 + 4 = 10.
TEST(CalendarGrid, CellCornersRunInSevenColumnsAndFiveRows) {
  EXPECT_EQ(CellAt(1), (CellPosition{3, 6}));
  EXPECT_EQ(CellAt(7), (CellPosition{69, 6}));
  EXPECT_EQ(CellAt(8), (CellPosition{3, 10}));
  EXPECT_EQ(CellAt(14), (CellPosition{69, 10}));
  EXPECT_EQ(CellAt(29), (CellPosition{3, 22}));
  EXPECT_EQ(CellAt(35), (CellPosition{69, 22}));
}

// The cell is day + firstWeekday - 1, and anything past 35 wraps back to the top row. For example
// 31 + 6 - 1 = 36 gives cell 1, and 31 + 7 - 1 = 37 gives cell 2.
TEST(CalendarGrid, TheLastDaysOfALongMonthStartingLateWrapIntoTheFirstRow) {
  EXPECT_EQ(CellOfDay(1, 1), 1);
  EXPECT_EQ(CellOfDay(31, 6), 1);  // 31 days from a Friday
  EXPECT_EQ(CellOfDay(30, 7), 1);  // from a Saturday
  EXPECT_EQ(CellOfDay(31, 7), 2);
  EXPECT_EQ(CellOfDay(30, 6), 35);  // 30 days from a Friday fill the grid
}

TEST(CalendarGrid, TheScreenJoinsItsLinesAndColoursItsBars) {
  HeadlessMachine m;
  DrawCalendarScreen(m.pc);
  // The top line starts with a corner at column 2. The tee at column 13 is where the first column
  // divider meets it, one past the 10-character cell that starts at column 3.
  EXPECT_EQ(m.Text(2, 5, 13), "\xDA" + std::string(10, '\xC4') + "\xC2\xC4");
  EXPECT_EQ(m.CharAt(79, 5), 0xBF);
  EXPECT_EQ(m.CharAt(2, 9), 0xC3);   // under the frame's left edge
  EXPECT_EQ(m.CharAt(13, 9), 0xC5);  // crossing
  EXPECT_EQ(m.CharAt(79, 9), 0xB4);
  EXPECT_EQ(m.CharAt(13, 6), 0xB3);
  EXPECT_EQ(m.CharAt(68, 25), 0xC1);
  EXPECT_EQ(m.CharAt(2, 25), 0xC0);
  EXPECT_EQ(m.Text(6, 4, 69),
            "Sun        Mon        Tue        Wed        Thu        Fri        Sat");
  EXPECT_EQ(m.Text(10, 2, 61),
            "\x1A\x1B select mo.  \x11\xC4\xD9 calculate  Print mo.  print Year  Esc QUIT");
  EXPECT_EQ(m.AttrAt(10, 2), 0x1E);  // keys yellow on blue
  EXPECT_EQ(m.AttrAt(12, 2), 0x17);  // texts light grey on blue
  EXPECT_EQ(m.AttrAt(2, 3), 0x1F);
  EXPECT_EQ(m.AttrAt(1, 1), 0x70);
  EXPECT_EQ(m.AttrAt(80, 2), 0x70);
  EXPECT_EQ(m.AttrAt(40, 15), 0x70);
}

TEST(CalendarGrid, TheSelectedItemStandsOutOnTheMenuRow) {
  HeadlessMachine m;
  DrawCalendarScreen(m.pc);
  const MonthMenu menu = BuildMonthMenu(2026, 3);
  // The selection is one-based, so 13 picks the thirteenth item, "Other", at column 74.
  DrawMenu(m.pc, menu, 13);
  EXPECT_EQ(m.Text(2, 1, 5), "04/26");
  EXPECT_EQ(m.Text(8, 1, 5), "05/26");
  EXPECT_EQ(m.Text(74, 1, 5), "Other");
  EXPECT_EQ(m.AttrAt(74, 1), 0x4F);
  EXPECT_EQ(m.AttrAt(2, 1), 0x17);
}

TEST(CalendarGrid, DayCellsShowNumberDeclinationMarkersAndDegradation) {
  HeadlessMachine m;
  DrawCalendarScreen(m.pc);
  CalendarMonth month;
  month.dayAfter = 3;
  month.firstWeekday = 7;  // day 1 on a Saturday, day 2 on a Sunday
  // Declination -12.5 shows as "Dec -13" and degradation -2.34 as "Dgr=2.3dB" without its sign.
  // Both are right-aligned in the 10-column cell, while the day number stays at the left.
  month.days[1] = {"Saturday", "March", 2026, 0, 0, -12.5L, 0, -2.34L, false, true, true, false};
  month.days[2] = {"Sunday", "March", 2026, 0, 0, 27.4L, 0, 10.04L, true, false, false, true};
  DrawMonthCells(m.pc, month);
  const CellPosition one = CellAt(7);
  EXPECT_EQ(m.Text(one.column, one.row, 10), "1  Dec -13");
  EXPECT_EQ(m.Text(one.column, one.row + 1, 10), "NM Perigee");
  EXPECT_EQ(m.Text(one.column, one.row + 2, 10), " Dgr=2.3dB");
  EXPECT_EQ(m.AttrAt(one.column, one.row), 0x75);      // weekend: magenta
  EXPECT_EQ(m.AttrAt(one.column, one.row + 1), 0x74);  // NM red
  EXPECT_EQ(m.AttrAt(one.column + 3, one.row + 1), 0x71);
  const CellPosition two = CellAt(8);
  // 27.4 rounds to 27, and the shorter text leaves more spaces after the day number.
  EXPECT_EQ(m.Text(two.column, two.row, 10), "2   Dec 27");
  EXPECT_EQ(m.Text(two.column, two.row + 1, 10), "FM  Apogee");
  EXPECT_EQ(m.Text(two.column, two.row + 2, 10), "Dgr=10.0dB");
  EXPECT_EQ(m.AttrAt(two.column, two.row + 1), 0x71);  // FM blue
}

TEST(CalendarGrid, WeekdayNumbersAreBlackAndClearingEmptiesEveryCell) {
  HeadlessMachine m;
  DrawCalendarScreen(m.pc);
  CalendarMonth month;
  month.dayAfter = 2;
  month.firstWeekday = 2;
  month.days[1].weekday = "Monday";
  DrawMonthCells(m.pc, month);
  EXPECT_EQ(m.CharAt(14, 6), '1');
  // A weekday's number uses the plain grid attribute, unlike the weekend's 0x75.
  EXPECT_EQ(m.AttrAt(14, 6), 0x70);
  // ClearCells blanks the cells' text but keeps the dividers, as the 0xB3 at column 13 shows.
  ClearCells(m.pc);
  EXPECT_EQ(m.Text(14, 6, 10), std::string(10, ' '));
  EXPECT_EQ(m.Text(14, 8, 10), std::string(10, ' '));
  EXPECT_EQ(m.CharAt(13, 6), 0xB3);
}

TEST(CalendarGrid, MonochromeKeepsTheBarsReadable) {
  HeadlessMachine m;
  m.pc.console.SetMonochrome(true);
  DrawCalendarScreen(m.pc);
  DrawMenu(m.pc, BuildMonthMenu(2026, 3), 1);
  // Monochrome swaps the highlight for a plain inverse attribute, while the grid keeps 0x70.
  EXPECT_EQ(m.AttrAt(2, 1), 0x70);  // the selected item highlighted
  EXPECT_EQ(m.AttrAt(8, 1), 0x0F);  // the others plain
  EXPECT_EQ(m.AttrAt(40, 15), 0x70);
}

}  // namespace
}  // namespace kv::calendar
