/*
 * Exercises the screen toolkit on a headless 80-column machine. It covers direct writes and
 * repeated characters clipped to the console window, and frames that cut or centre their title and
 * then shrink the window inside the border. It also covers shadows, colour attributes in colour
 * and monochrome, grid lines that join, reading the screen back, and saving and restoring window
 * state, screen contents and cursor shape. On a fresh machine every character and attribute is
 * zero, so a '\0' or 0x00 in an expectation marks a cell that no call touched.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/grid_lines.h"
#include "screen/screen_read.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"

namespace kv::screen {
namespace {

using platform::headless::HeadlessMachine;

class ToolkitTest : public ::testing::Test {
 protected:
  HeadlessMachine m;
  // pc refers into m, so tests drive the machine through pc and inspect its cells through m.
  platform::Machine& pc = m.pc;
};

TEST_F(ToolkitTest, WriteAtClipsToTheWindow) {
  pc.console.Window(11, 6, 20, 10);  // 10 wide, 5 high
  // Window column 8 is screen column 11 + 8 - 1 = 18, so A, B and C land on columns 18 to 20 and D
  // onward falls past the right edge.
  WriteAt(pc, 8, 1, "ABCDEFG", 0x1E);
  EXPECT_EQ(m.Text(18, 6, 5), std::string("ABC\0\0", 5));  // cut at the right edge, nothing beyond
  EXPECT_EQ(m.AttrAt(18, 6), 0x1E);
  EXPECT_EQ(m.AttrAt(21, 6), 0x00);

  WriteAt(pc, 11, 1, "X", 0x07);           // start beyond the right edge
  WriteAt(pc, 1, 6, "Y", 0x07);            // start below the window
  WriteAt(pc, 0, 1, "Z", 0x07);            // start left of the window
  WriteAt(pc, 1, -2147483647, "W", 0x07);  // overflow counts as outside
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    const std::string text = m.Row(row);
    EXPECT_EQ(text.find_first_of("XYZW"), std::string::npos) << "row " << row;
  }
  EXPECT_EQ(pc.screen.cursorColumn, 11);  // direct writes leave the cursor alone
  EXPECT_EQ(pc.screen.cursorRow, 6);
}

TEST_F(ToolkitTest, WriteCharsAtRepeatsAndClips) {
  pc.console.Window(1, 1, 5, 2);
  // Screen columns 2 to 5 get the character, four of the ten asked for, while columns 1 and 6 stay
  // zero.
  WriteCharsAt(pc, 2, 2, 10, 176, 0x08);
  EXPECT_EQ(m.CharAt(1, 2), 0);
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(m.CharAt(c, 2), 176);
  EXPECT_EQ(m.CharAt(6, 2), 0);
}

TEST_F(ToolkitTest, DrawFrameDrawsCutsTitleAndShrinksWindow) {
  pc.console.Window(10, 5, 19, 9);  // 10 wide
  // The title takes the first attribute (0x1F) and the border the second (0x17), as the checks
  // below show.
  DrawFrame(pc, "A VERY LONG TITLE", kDoubleFrame, 0x1F, 0x17);
  EXPECT_EQ(m.Text(10, 5, 10),
            "\xC9"
            "A VERY L\xBB");  // cut to width - 2, starts at column 2
  EXPECT_EQ(m.AttrAt(11, 5), 0x1F);
  EXPECT_EQ(m.AttrAt(10, 5), 0x17);
  EXPECT_EQ(m.CharAt(10, 7), 186);
  EXPECT_EQ(m.CharAt(19, 7), 186);
  EXPECT_EQ(m.Text(10, 9, 10), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  // After drawing, the window shrinks by one cell on each side, from 10..19 by 5..9 to 11..18 by
  // 6..8, so later output stays inside the border.
  EXPECT_EQ(pc.console.Window(), (platform::WindowRect{11, 6, 18, 8}));
}

TEST_F(ToolkitTest, DrawFrameCentresShortTitle) {
  pc.console.Window(1, 1, 20, 5);
  DrawFrame(pc, "ABCD", kSingleFrame, 0x0F, 0x07);
  // (20 - 4) div 2 + 1 = 9
  EXPECT_EQ(m.Text(1, 1, 20),
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "ABCD"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
}

TEST_F(ToolkitTest, DrawFrameTitleNeverLongerThan63) {
  const std::string title(70, 'T');
  // The default window is all 80 columns, and the 70-character title is cut to 63 before it is
  // centred.
  DrawFrame(pc, title, kSingleFrame, 0x0F, 0x07);
  EXPECT_EQ(m.Text(9, 1, 63), std::string(63, 'T'));  // (80 - 63) div 2 + 1 = 9 .. 71
  EXPECT_EQ(m.CharAt(8, 1), 196);
  EXPECT_EQ(m.CharAt(72, 1), 196);
}

TEST_F(ToolkitTest, DrawShadowDarkensBelowAndRight) {
  // Every byte, characters and attributes alike, becomes 0x41, so any cell the shadow changes
  // stands out. Characters are checked as untouched at the end.
  for (auto& b : pc.screen.cells) b = 0x41;
  pc.console.Window(10, 5, 19, 9);
  // With 0, a cell that the call with 1 shades keeps its attribute.
  DrawShadow(pc, 0);
  EXPECT_EQ(m.AttrAt(12, 10), 0x41);
  DrawShadow(pc, 1);
  EXPECT_EQ(m.AttrAt(11, 10), 0x41);  // the row below starts 2 columns right
  // With the window at 10..19 by 5..9, the bottom shadow is row 10 from column 12 to 21 (left + 2
  // to right + 2). The right shadow is columns 20 and 21 from row 6 to row 10.
  for (int c = 12; c <= 21; ++c) EXPECT_EQ(m.AttrAt(c, 10), 0x08) << c;
  EXPECT_EQ(m.AttrAt(22, 10), 0x41);
  EXPECT_EQ(m.AttrAt(20, 5), 0x41);  // the right columns start at the second row
  for (int r = 6; r <= 10; ++r) {
    EXPECT_EQ(m.AttrAt(20, r), 0x08) << r;
    EXPECT_EQ(m.AttrAt(21, r), 0x08) << r;
    EXPECT_EQ(m.AttrAt(22, r), 0x41) << r;
  }
  EXPECT_EQ(m.CharAt(20, 6), 0x41);  // characters stay
}

TEST_F(ToolkitTest, SetColorsFollowsTheMonochromeRule) {
  struct Case {
    bool mono;
    int background, foreground;
    bool reverse;
    std::uint8_t attr;
  } cases[] = {
      {false, 1, 15, true, 0x1F}, {false, 1, 15, false, 0x1F}, {false, 4, 14 + 16, false, 0xCE},
      {true, 1, 15, true, 0x70},  {true, 1, 15, false, 0x0F},  {true, 4, 2, true, 0x70},
  };
  // In colour, reverse is ignored and the background fills the high nibble and the foreground the
  // low nibble; a foreground of 16 or more also sets 0x80, so 4 and 30 give 0x40 + 0x0E + 0x80 =
  // 0xCE. In monochrome the colours are ignored: reverse gives 0x70, otherwise 0x0F.
  for (const Case& c : cases) {
    pc.console.SetMonochrome(c.mono);
    SetColors(pc.console, c.background, c.foreground, c.reverse);
    EXPECT_EQ(pc.console.TextAttr(), c.attr)
        << c.mono << " " << c.background << " " << c.foreground;
  }
}

TEST_F(ToolkitTest, GridLinesJoin) {
  pc.console.SetTextAttr(0x07);
  // Vertical lines in columns 5 and 8 cover rows 1 to 3, so the horizontal line in row 4 from
  // column 5 to 8 meets their lower ends.
  DrawGridLineV(pc, 5, 1, 3);  // a vertical line ending in row 3
  DrawGridLineV(pc, 8, 1, 3);
  DrawGridLineH(pc, 4, 5, 8);  // drawn under both lines: joins at both ends
  EXPECT_EQ(m.Text(5, 4, 4), "\xC3\xC4\xC4\xB4");
  DrawGridLineH(pc, 2, 3, 9);  // through the lines' middle: the cell above holds 179
  EXPECT_EQ(m.Text(3, 2, 7), "\xC4\xC4\xC5\xC4\xC4\xC5\xC4");

  // A second machine starts the vertical-line cases from empty cells.
  HeadlessMachine fresh;
  fresh.pc.console.SetTextAttr(0x07);
  DrawGridLineH(fresh.pc, 3, 1, 4);
  DrawGridLineH(fresh.pc, 5, 1, 4);
  DrawGridLineV(fresh.pc, 5, 3, 5);  // right of both horizontal lines
  EXPECT_EQ(fresh.CharAt(5, 3), 194);
  // Between the two horizontal lines the vertical line stays plain, with no join character.
  EXPECT_EQ(fresh.CharAt(5, 4), 179);
  EXPECT_EQ(fresh.CharAt(5, 5), 193);
  DrawGridLineV(fresh.pc, 2, 2, 6);  // crossing the lines' middle
  EXPECT_EQ(fresh.CharAt(2, 3), 197);
  EXPECT_EQ(fresh.CharAt(2, 5), 197);
  EXPECT_EQ(fresh.CharAt(2, 4), 179);
}

TEST_F(ToolkitTest, ScreenReadBackMovesTheCursor) {
  pc.console.Window(1, 1, 80, 25);
  WriteAt(pc, 33, 3, "\xC9KELVORA", 0x0F);
  // Reading a cell moves the cursor to it, unlike WriteAt.
  EXPECT_EQ(ReadScreenChar(pc, 33, 3), 201);
  EXPECT_EQ(pc.screen.cursorColumn, 33);
  EXPECT_EQ(pc.screen.cursorRow, 3);
  EXPECT_EQ(ReadScreenText(pc, 7, 34, 3), "KELVORA");
  EXPECT_TRUE(ReadScreenAttrIsBright(pc, 34, 3));
  pc.screen.Attr(34, 3) = 0x1F;
  // 0x0F and 0x1F differ only in the background nibble, so the brightness test depends on more
  // than the foreground bits.
  EXPECT_FALSE(ReadScreenAttrIsBright(pc, 34, 3));
}

TEST_F(ToolkitTest, WindowStateAndScreenRoundTrip) {
  pc.console.Window(5, 5, 30, 10);
  pc.console.GotoXY(3, 2);
  pc.console.SetTextAttr(0x4E);
  // Saves the window, the window-relative cursor (3, 2) and the attribute before the full-screen
  // clear below destroys them.
  const WindowState saved = SaveWindowState(pc);
  ScreenBuffer buffer;
  WriteAt(pc, 1, 1, "before", 0x07);
  // The buffer is taken after "before" is written, so restoring the buffer brings the text back.
  SaveScreen(pc, buffer);

  pc.console.Window(1, 1, 80, 25);
  pc.console.SetTextAttr(0x07);
  pc.console.ClrScr();
  EXPECT_FALSE(m.ScreenContains("before"));

  RestoreScreen(pc, buffer);
  RestoreWindowState(pc, saved);
  EXPECT_TRUE(m.ScreenContains("before"));
  EXPECT_EQ(pc.console.Window(), (platform::WindowRect{5, 5, 30, 10}));
  EXPECT_EQ(pc.console.WhereX(), 3);
  EXPECT_EQ(pc.console.WhereY(), 2);
  EXPECT_EQ(pc.console.TextAttr(), 0x4E);
}

TEST_F(ToolkitTest, CursorShapeHideAndShow) {
  SetCursorShape(pc, 6, 7);
  // The shape is saved after it is set, so showing the cursor with it after hiding gives back {6,
  // 7}.
  const platform::CursorShape saved = SaveCursorShape(pc);
  HideCursor(pc);
  EXPECT_TRUE(pc.screen.cursorShape.Hidden());
  ShowCursor(pc, saved);
  EXPECT_EQ(pc.screen.cursorShape, (platform::CursorShape{6, 7}));
}

TEST_F(ToolkitTest, FillRuleAndCenter) {
  pc.console.Window(11, 3, 20, 6);
  pc.console.SetTextAttr(0x1E);
  // The fill uses its own attribute (0x17) and covers only columns 11 to 20, so columns 10 and 21
  // stay zero.
  FillWindow(pc, 177, 0x17);
  EXPECT_EQ(m.Text(10, 3, 12),
            std::string("\0", 1) + std::string(10, '\xB1') + std::string("\0", 1));
  // Window row 2 is screen row 4. Styles 1 and 0 draw different rule characters, each across all
  // ten window columns.
  DrawRule(pc, 1, 2);
  EXPECT_EQ(m.Text(11, 4, 10), std::string(10, '\xCD'));
  DrawRule(pc, 0, 3);
  EXPECT_EQ(m.Text(11, 5, 10), std::string(10, '\xC4'));
  CenterText(pc, "ABCD", 4);  // (10 + 2) div 2 - 2 = column 4
  EXPECT_EQ(m.Text(11, 6, 10),
            "\xB1\xB1\xB1"
            "ABCD"
            "\xB1\xB1\xB1");
}

TEST(TextHelpers, Table) {
  // PadRight and ZeroPad never cut longer input. UpperCase leaves byte 0x84 alone. Limit caps at
  // 255 even when 400 is asked.
  EXPECT_EQ(RemoveSpaces(" W1 AW "), "W1AW");
  EXPECT_EQ(PadRight("AB", 5), "AB   ");
  EXPECT_EQ(PadRight("ABCDEF", 5), "ABCDEF");
  EXPECT_EQ(UpperCase("w1aw/p \x84"), "W1AW/P \x84");
  EXPECT_EQ(IntToText(-1234), "-1234");
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(ZeroPad("7", 2), "07");
  EXPECT_EQ(ZeroPad("123", 2), "123");
  EXPECT_EQ(Limit(std::string(300, 'x'), 400).size(), 255u);
  EXPECT_EQ(Limit("ABCDEFGH", 6), "ABCDEF");
}

TEST(TextHelpers, PadToColumnWritesBlanksUpToTheColumn) {
  HeadlessMachine m;
  m.pc.console.Window(1, 1, 80, 25);
  m.pc.console.Write("AB");
  // After "AB" the cursor is at column 3. Blanks fill columns 3 to 9, so the cursor lands on
  // column 10 and "C" is written there.
  PadToColumn(m.pc.console, 10);
  EXPECT_EQ(m.pc.console.WhereX(), 10);
  m.pc.console.Write("C");
  EXPECT_EQ(m.Text(1, 1, 10), "AB       C");
}

}  // namespace
}  // namespace kv::screen
