/*
 * Drives the Console of a HeadlessMachine and reads the screen back through Text and AttrAt at
 * 1-based screen positions, while WhereX and WhereY report positions inside the current window.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"

namespace kv::platform {
namespace {

using headless::HeadlessMachine;

TEST(Console, TeletypeWrapsAndScrollsInsideTheWindow) {
  HeadlessMachine m;
  Console& con = m.pc.console;
  con.Window(1, 1, 80, 25);
  con.SetTextAttr(0x07);
  con.ClrScr();
  con.Window(3, 2, 6, 3);  // 4 wide, 2 high
  con.SetTextAttr(0x1F);
  con.Write("ABCDEFGHIJ");  // wraps twice, scrolls once
  // The 4-wide window takes ABCD, EFGH and IJ on three rows, and the scroll pushes ABCD out,
  // leaving EFGH above IJ.
  EXPECT_EQ(m.Text(3, 2, 4), "EFGH");
  EXPECT_EQ(m.Text(3, 3, 4), "IJ  ");
  EXPECT_EQ(m.AttrAt(5, 3), 0x1F);   // the scrolled-in row takes the current attribute
  EXPECT_EQ(m.Text(1, 2, 2), "  ");  // outside untouched
  // Column 3 of the window is screen column 5, just after the J.
  EXPECT_EQ(con.WhereX(), 3);
  EXPECT_EQ(con.WhereY(), 2);
}

TEST(Console, ControlCharactersMoveTheCursor) {
  HeadlessMachine m;
  Console& con = m.pc.console;
  con.Window(1, 1, 80, 25);
  con.Write("ABC\bX\rY");
  // Backspace steps back onto C so X replaces it, and the carriage return puts Y over A.
  EXPECT_EQ(m.Text(1, 1, 3), "YBX");
  con.WriteLn();
  EXPECT_EQ(con.WhereY(), 2);
  EXPECT_EQ(con.WhereX(), 1);
}

TEST(Console, ImpossibleWindowsAndPositionsAreIgnored) {
  HeadlessMachine m;
  Console& con = m.pc.console;
  con.Window(10, 10, 20, 12);
  con.Window(5, 5, 81, 10);
  con.Window(30, 5, 20, 10);
  // Both later windows are refused, one reaching column 81 and one with its left edge right of its
  // right edge, so the first window stays.
  EXPECT_EQ(con.Window(), (WindowRect{10, 10, 20, 12}));
  con.GotoXY(3, 2);
  // Column 12 lies outside the 11-wide window, so the cursor stays at 3,2.
  con.GotoXY(12, 1);
  EXPECT_EQ(con.WhereX(), 3);
  EXPECT_EQ(con.WhereY(), 2);
}

TEST(Console, ColoursSetForegroundBlinkAndBackground) {
  HeadlessMachine m;
  Console& con = m.pc.console;
  con.SetTextAttr(0x00);
  con.TextColor(14 + 16);
  con.TextBackground(15);  // reduced to 7
  // Colour 30 gives foreground 14 plus the blink bit, and background 7 fills the bits above: 0x80
  // | 0x70 | 0x0E = 0xFE.
  EXPECT_EQ(con.TextAttr(), 0xFE);
  con.TextColor(2);
  // A colour below 16 clears the blink bit and keeps the background.
  EXPECT_EQ(con.TextAttr(), 0x72);
}

TEST(Console, ClrEolClearsToTheWindowEdge) {
  HeadlessMachine m;
  Console& con = m.pc.console;
  con.Window(1, 1, 10, 2);
  con.Write("ABCDEFGHIJ");
  con.GotoXY(4, 1);
  con.ClrEol();
  // Column 11 lies outside the window; it was never written and still holds a zero byte.
  EXPECT_EQ(m.Text(1, 1, 11), std::string("ABC       ") + '\0');
}

}  // namespace
}  // namespace kv::platform
