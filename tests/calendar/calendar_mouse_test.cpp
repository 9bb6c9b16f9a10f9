/*
 * Drives the calendar with a fake mouse as well as scripted keys. Each call to At queues a pointer
 * position, with an optional click, stamped 100 ms after the previous action, and advances the
 * scripted clock by the same step. Help presses capture the screen at chosen moments. The fake
 * mouse also records the pointer moves and the limits the calendar sets.
 */
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "calendar/calendar_month.h"
#include "calendar/calendar_screen.h"
#include "calendar/eme_calendar.h"
#include "screen/text_mouse.h"
#include "tests/calendar/calendar_fixture.h"
#include "tests/support/fake_mouse.h"

namespace kv::calendar::test {
namespace {

using Click = screen::MouseReading::Click;

class CalendarMouseTest : public CalendarTest {
 protected:
  // The mouse hooks must be installed in settings before Run, or the calendar sees no mouse.
  CalendarMouseTest() { settings.mouse = mouse.Hooks(m.pc); }

  // The pointer moves to a cell (and clicks) 100 ms after the previous action.
  void At(int column, int row, Click click = Click::kNone) {
    // `next` and the script clock both start at 0 and move together, so each action's stamp
    // matches the scripted time when the following key or action is due.
    next += 100;
    mouse.actions.push_back({next, column, row, click});
    m.script.Advance(100);
  }

  // With the date 15 February 2026 the menu's first item is 03/26, so item 4 is 06/26.
  void Run() { EmeCalendar(m.pc, settings, {2026, 2, 15, 0, 2, 17, 0, 0}, station1, page); }

  testing::FakeMouse mouse;
  std::int64_t next = 0;
  screen::PrinterPage page;
};

TEST_F(CalendarMouseTest, ThePointerChoosesTheMonthAndTheButtonsCalculateAndEnterDayMode) {
  // Menu items stand six columns apart from column 2 (2, 8, 14, 20), so column 20 is item 4.
  At(20, 2);  // over item 4, "06/26"
  Help();
  At(20, 2, Click::kLeft);  // calculate June 2026
  Help();
  At(20, 2, Click::kRight);  // day mode
  Help();
  Key(kEsc);
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 3u);
  EXPECT_NE(Text(helpScreens[0], 2, 3, 78)
                .find("or use the Mouse to select and Left button to calculate"),
            std::string::npos);
  EXPECT_EQ(helpScreens[0].Attr(20, 1), 0x4F);  // item 4 highlighted
  EXPECT_NE(
      Text(helpScreens[1], 2, 3, 78).find("<PgDn> or Right mouse button to detail specific day(s)"),
      std::string::npos);
  CalendarMonth june;
  CalculateMonth(june, 2026, 6, 144);
  const CellPosition first = CellAt(CellOfDay(1, june.firstWeekday));
  EXPECT_EQ(helpScreens[1].Char(first.column, first.row), '1');
  EXPECT_NE(Text(helpScreens[2], 2, 2, 78)
                .find("\x1A\x18\x19\x1B or Mouse to move, <Return> or Left button to select"),
            std::string::npos);
  EXPECT_NE(Text(helpScreens[2], 2, 3, 78).find("<Esc> or Right button to QUIT"),
            std::string::npos);
  EXPECT_TRUE(helpScreens[2].cursorShape.Hidden());  // the pointer stands in for the cursor
  ASSERT_GE(mouse.limits.size(), 3u);
  // The pointer is limited to the menu row in month mode and to the grid in day mode, then to the
  // menu again after day mode.
  EXPECT_EQ(mouse.limits[0], (platform::WindowRect{2, 2, 78, 2}));
  EXPECT_EQ(mouse.limits[1], (platform::WindowRect{2, 6, 79, 24}));
  EXPECT_EQ(mouse.limits[2], (platform::WindowRect{2, 2, 78, 2}));
  EXPECT_FALSE(mouse.pointerShown);  // hidden when the calendar ends
}

TEST_F(CalendarMouseTest, ArrowKeysTakeThePointerAlongAndToTheEndsOnWrapping) {
  Extended(scan::kRight);
  Extended(scan::kLeft);
  Extended(scan::kLeft);   // wraps to "Other"
  Extended(scan::kRight);  // wraps to item 1
  Key(kEsc);
  Run();
  // The first move places the pointer on item 1. The following moves follow the four arrow keys,
  // including both wraps.
  EXPECT_EQ(mouse.moves,
            (std::vector<std::pair<int, int>>{{2, 2}, {8, 2}, {2, 2}, {74, 2}, {1, 2}}));
}

TEST_F(CalendarMouseTest, ALeftClickInTheGridSnapsToADayAndOpensItsDetail) {
  Key(kEnter);  // March 2026: day 1 in cell 1
  Extended(scan::kPgDn);
  // Cells start 11 columns apart from column 3 and 4 rows apart from row 6. Column 30 lies in the
  // third column (25) and row 13 in the second row (10), which gives cell 7 + 3 = 10.
  At(30, 13, Click::kLeft);  // between days: snaps to column 25, row 10 (cell 10, day 10)
  Help();
  At(30, 13, Click::kRight);  // closes the detail
  At(47, 22, Click::kLeft);   // cell 33: empty
  At(47, 22, Click::kRight);  // leaves day mode
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 1u);
  EXPECT_NE(Text(helpScreens[0], 5, 7, 72).find(" Tuesday, March 10, 2026 "), std::string::npos);
  EXPECT_EQ(Text(helpScreens[0], 2, 3, 78).find("<Esc> to continue..."), std::string::npos);
  // Only the click on empty cell 33 sounds, a single T.
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("T"));
  // Every queued action was consumed before the calendar ended.
  EXPECT_TRUE(mouse.actions.empty());
}

}  // namespace
}  // namespace kv::calendar::test
