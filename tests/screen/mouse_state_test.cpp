/*
 * Tests the mouse state kept by the screen code against the headless machine: resetting, polling
 * position and buttons, holding a click until TakeClick takes it, telling operator moves from
 * pointer placement, clamping to a cell range, ignoring an absent mouse and counting pointer shows
 * and hides.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"
#include "screen/mouse.h"

namespace kv::screen {
namespace {

using platform::kLeftButton;
using platform::kRightButton;
using platform::headless::HeadlessMachine;

struct Mouse : ::testing::Test {
  Mouse() {
    m.script.SetMousePresent(true);
    MouseReset(m.pc, mouse);
  }
  // The operator's mouse does something; the program polls once.
  void Then(int column, int row, unsigned buttons) {
    m.script.Mouse(column, row, buttons);
    m.pc.WaitForInput(100);
    MousePoll(m.pc, mouse);
  }
  HeadlessMachine m;
  MouseState mouse;
  platform::MouseInUse use{m.pc};
};

TEST_F(Mouse, HoldingAButtonIsOneClickAndASecondButtonAnother) {
  EXPECT_TRUE(mouse.present);
  EXPECT_EQ(mouse.buttonCount, 3);
  Then(10, 5, kLeftButton);
  Then(11, 5, kLeftButton);
  // Holding the button while moving is one click, taken once, and it keeps its first position:
  // column 10, not 11.
  EXPECT_TRUE(TakeClick(mouse));
  EXPECT_FALSE(TakeClick(mouse));
  EXPECT_EQ(mouse.clickButtons, kLeftButton);
  EXPECT_EQ(ToColumn(mouse, mouse.clickX), 10);
  EXPECT_EQ(ToRow(mouse, mouse.clickY), 5);
  // Adding a second button while the first is held makes a new click carrying both.
  Then(11, 5, kLeftButton | kRightButton);
  EXPECT_TRUE(TakeClick(mouse));
  EXPECT_EQ(mouse.clickButtons, kLeftButton | kRightButton);
  Then(11, 5, 0);
  EXPECT_FALSE(TakeClick(mouse)) << "letting go is no click";
}

TEST_F(Mouse, OnlyTheLatestClickIsKept) {
  Then(2, 2, kLeftButton);
  Then(2, 2, 0);
  Then(7, 9, kRightButton);
  // The left click was never taken and the right click replaced it.
  EXPECT_TRUE(TakeClick(mouse));
  EXPECT_EQ(mouse.clickButtons, kRightButton);
  EXPECT_EQ(ToColumn(mouse, mouse.clickX), 7);
}

TEST_F(Mouse, MovesAreSeenAndPlacedPointersAreNot) {
  Then(20, 10, 0);
  EXPECT_TRUE(PointerMoved(mouse));
  MousePoll(m.pc, mouse);
  EXPECT_FALSE(PointerMoved(mouse));
  // Placing the pointer through the program is not an operator move, even after the next poll sees
  // it at column 1.
  MoveMouse(m.pc, mouse, FromColumn(mouse, 1), FromRow(mouse, 1));
  EXPECT_FALSE(PointerMoved(mouse));
  MousePoll(m.pc, mouse);
  EXPECT_EQ(ToColumn(mouse, mouse.x), 1);
  EXPECT_FALSE(PointerMoved(mouse));
}

TEST_F(Mouse, TheRangeKeepsThePointerInside) {
  SetMouseCellRange(m.pc, mouse, 2, 2, 78, 2);  // the calendar's menu row
  // A pointer sent past the range, to column 80, row 20, is held at column 78, row 2.
  Then(80, 20, 0);
  EXPECT_EQ(ToColumn(mouse, mouse.x), 78);
  EXPECT_EQ(ToRow(mouse, mouse.y), 2);
  EXPECT_EQ(FromColumn(mouse, 0), 0);  // clamped at 0
}

TEST(MouseAbsent, NoClickEverAndTheStateAlone) {
  HeadlessMachine m;
  MouseState mouse;
  MouseReset(m.pc, mouse);
  EXPECT_FALSE(mouse.present);
  EXPECT_EQ(mouse.x, 320);
  m.script.Mouse(3, 3, kLeftButton);
  m.pc.WaitForInput(100);
  MousePoll(m.pc, mouse);
  // With no mouse present, the queued button press never becomes a click.
  EXPECT_FALSE(TakeClick(mouse));
}

TEST(MousePointer, ShowAndHideBalanceInNestedPairs) {
  MouseState mouse;
  ShowPointer(mouse);
  // Showing lifts the counter to 0 at most: a second show leaves it at 0, two hides take it to -2
  // and one show then gives -1.
  EXPECT_EQ(mouse.shownCounter, 0);
  ShowPointer(mouse);
  EXPECT_EQ(mouse.shownCounter, 0);
  HidePointer(mouse);
  HidePointer(mouse);
  ShowPointer(mouse);
  EXPECT_EQ(mouse.shownCounter, -1);
  SetTextPointer(mouse, 22);
  EXPECT_EQ(mouse.pointerShape, 15);
}

}  // namespace
}  // namespace kv::screen
