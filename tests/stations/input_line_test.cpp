/*
 * Tests ReadInputLine, which reads one line of keyboard input at the cursor. Text is echoed in
 * upper case using the current attribute, inside a 16-column field that scrolls, with a
 * 22-character limit signalled by a tone. Esc returns "QUIT", Shift+F1 runs an optional help
 * callback and then restores the window and colours, and with a mouse a left click ends the line.
 * The EntryLine fixture paints a row of dots so that every cell the field writes or blanks can be
 * seen. Its attribute 0x1e must then show on the echoed text.
 */
#include "stations/input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "screen/direct_write.h"
#include "stations/entry_kind.h"

namespace kv::stations {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

constexpr int kColumn = 10;
constexpr int kRow = 5;
// This is the scan code scripted as an extended key to stand for Shift+F1.
constexpr std::uint8_t kShiftF1 = 84;

// A machine whose entry starts at column 10 of row 5, on a row of dots so that every
// cell the field writes or blanks shows.
struct EntryLine : ::testing::Test {
  EntryLine() {
    h.pc.console.Window(1, 1, 80, 25);
    screen::WriteCharsAt(h.pc, 1, kRow, 80, '.', 0x07);
    h.pc.console.SetTextAttr(0x1e);
    h.pc.console.GotoXY(kColumn, kRow);
  }
  std::string Field() const { return h.Text(kColumn, kRow, 18); }

  HeadlessMachine h;
};

TEST_F(EntryLine, EchoesUpperCaseInTheCurrentColoursUntilEnter) {
  h.script.Type("fn42jm\r");
  // The second argument is a key already read. As the cases here show, a space adds nothing to the
  // text, while 'q' becomes its first character.
  const std::string text = ReadInputLine(h.pc, ' ');
  EXPECT_EQ(text, "FN42JM");
  EXPECT_EQ(ClassifyEntry(text), EntryKind::kGridSquare);
  EXPECT_EQ(Field(), "FN42JM............");
  EXPECT_EQ(h.AttrAt(kColumn, kRow), 0x1e);
  EXPECT_EQ(h.AttrAt(kColumn + 5, kRow), 0x1e);
  EXPECT_EQ(h.AttrAt(kColumn + 6, kRow), 0x07);
  // The cursor is hidden again once the line is returned.
  EXPECT_TRUE(h.pc.screen.cursorShape.Hidden());
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(EntryLine, TheFirstKeyStartsTheText) {
  h.script.Type("q1eme\r");
  EXPECT_EQ(ReadInputLine(h.pc, 'q'), "QQ1EME");
  EXPECT_EQ(Field(), "QQ1EME............");
}

TEST_F(EntryLine, EscAsFirstKeyQuitsWithoutReadingOrDrawing) {
  // The scripted keys stay unread, and the field stays dots, when Esc is given as the first key.
  h.script.Type("X\r");
  EXPECT_EQ(ReadInputLine(h.pc, '\x1b'), "QUIT");
  EXPECT_FALSE(h.script.Finished());
  EXPECT_EQ(Field(), "..................");
}

TEST_F(EntryLine, EscWhileTypingQuits) {
  h.script.Type("QQ1\x1b");
  EXPECT_EQ(ReadInputLine(h.pc, ' '), "QUIT");
  EXPECT_TRUE(h.pc.screen.cursorShape.Hidden());
}

struct ScrollCase {
  std::string keys;
  std::string text;
  std::string field;  // 18 cells from the start column
};

TEST_F(EntryLine, ShowsSixteenColumnsAndScrollsPastThem) {
  // Backspace blanks its cell and does nothing on empty text. Past 16 characters the field shows
  // the last 16, so 20 letters show EFGH to QRST. The cursor ends at the start column plus
  // min(length, 16).
  const std::vector<ScrollCase> cases = {
      {"ABCDE\b\r", "ABCD", "ABCD ............."},
      {"\b\bAB\r", "AB", "AB................"},
      {"ABCDEFGHIJKLMNOP\r", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP.."},
      {"ABCDEFGHIJKLMNOPQRST\r", "ABCDEFGHIJKLMNOPQRST", "EFGHIJKLMNOPQRST.."},
      {"ABCDEFGHIJKLMNOPQRST\b\b\r", "ABCDEFGHIJKLMNOPQR", "CDEFGHIJKLMNOPQR.."},
      {"ABCDEFGHIJKLMNOPQ\b\r", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP.."},
      {"ABCDEFGHIJKLMNOP\b\r", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO .."},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessMachine m;
    m.pc.console.Window(1, 1, 80, 25);
    screen::WriteCharsAt(m.pc, 1, kRow, 80, '.', 0x07);
    m.pc.console.GotoXY(kColumn, kRow);
    m.script.Type(c.keys);
    EXPECT_EQ(ReadInputLine(m.pc, ' '), c.text);
    EXPECT_EQ(m.Text(kColumn, kRow, 18), c.field);
    const int shown = std::min<int>(static_cast<int>(c.text.size()), 16);
    EXPECT_EQ(m.pc.console.WhereX(), kColumn + shown);
  }
}

TEST_F(EntryLine, RefusesTheTwentyThirdCharacterWithATone) {
  // The first 22 characters are kept. The 23rd, W, is refused with one tone span, and the field
  // shows the last 16 kept characters.
  h.script.Type("ABCDEFGHIJKLMNOPQRSTUVW\r");
  EXPECT_EQ(ReadInputLine(h.pc, ' '), "ABCDEFGHIJKLMNOPQRSTUV");
  EXPECT_EQ(Field(), "GHIJKLMNOPQRSTUV..");
  EXPECT_EQ(h.speaker.Spans(), (std::vector<SoundSpan>{{400, 50}}));
}

TEST_F(EntryLine, AfterARefusalBackspaceMakesRoomAgain) {
  // After the refusal, backspace removes V and Y then fits as the 22nd character. The speaker log
  // shows the single tone from X only.
  h.script.Type("ABCDEFGHIJKLMNOPQRSTUVX\bY\r");
  EXPECT_EQ(ReadInputLine(h.pc, ' '), "ABCDEFGHIJKLMNOPQRSTUY");
  EXPECT_EQ(h.speaker.Spans(), (std::vector<SoundSpan>{{400, 50}}));
}

TEST_F(EntryLine, ShiftF1OpensHelpAndTypingGoesOnWhereItWas) {
  int helpCalls = 0;
  InputLineSetup setup;
  // The help callback runs with the cursor visible and changes the window and attribute.
  // Afterwards the full-screen window is restored, and B is echoed at column 11 in 0x1e.
  setup.help = [&] {
    ++helpCalls;
    EXPECT_FALSE(h.pc.screen.cursorShape.Hidden());  // the cursor is on while typing
    h.pc.console.Window(40, 10, 70, 20);
    h.pc.console.SetTextAttr(0x70);
    h.pc.console.Write("HELP TEXT");
  };
  h.script.Type("A");
  h.script.ExtendedKey(kShiftF1);
  h.script.Type("B\r");
  EXPECT_EQ(ReadInputLine(h.pc, ' ', setup), "AB");
  EXPECT_EQ(helpCalls, 1);
  EXPECT_EQ(Field(), "AB................");
  EXPECT_EQ(h.AttrAt(kColumn + 1, kRow), 0x1e);
  EXPECT_EQ(h.pc.console.Window(), (platform::WindowRect{1, 1, 80, 25}));
}

TEST_F(EntryLine, OtherExtendedKeysAndHelpWithoutATopicAreIgnored) {
  h.script.Type("A");
  // Up is ignored. Shift+F1 is ignored here because setup has no help. Extended code 27 is not
  // taken as Esc.
  h.script.ExtendedKey(72);  // Up
  h.script.ExtendedKey(kShiftF1);
  h.script.ExtendedKey(27);  // an Alt key whose scan code is Esc's character
  h.script.Type("B\r");
  EXPECT_EQ(ReadInputLine(h.pc, ' '), "AB");
  EXPECT_EQ(Field(), "AB................");
}

TEST(EntryLineWindow, WorksInWindowCoordinates) {
  HeadlessMachine h;
  h.pc.console.Window(10, 5, 60, 20);
  // Cursor position (3, 2) inside a window that starts at (10, 5) is screen column 12, row 6,
  // where the echo must appear.
  h.pc.console.GotoXY(3, 2);
  h.script.Type("qq1eme\r");
  EXPECT_EQ(ReadInputLine(h.pc, ' '), "QQ1EME");
  EXPECT_EQ(h.Text(12, 6, 6), "QQ1EME");
}

TEST_F(EntryLine, WithAMouseALeftClickEndsTheEntryAsEnterDoes) {
  h.script.SetMousePresent(true);
  screen::MouseState mouse;
  screen::MouseReset(h.pc, mouse);
  InputLineSetup setup;
  setup.mouse = &mouse;
  h.script.Type("K1");
  // A right click does not end the entry, but the left click after X does. Mouse reports are then
  // switched off again.
  h.script.Click(40, 20, platform::kRightButton);  // not the left button
  h.script.Type("X");
  h.script.Click(40, 20);
  EXPECT_EQ(ReadInputLine(h.pc, ' ', setup), "K1X");
  EXPECT_FALSE(h.script.MouseReporting()) << "reports on only while the entry waits";
  // A click on the help screen is not the entry's Enter.
  setup.help = [&] {
    h.pc.WaitForInput(100);
    h.pc.WaitForInput(100);
  };
  h.script.Type("A");
  h.script.ExtendedKey(kShiftF1);
  h.script.Click(5, 5);
  h.script.Type("B\r");
  EXPECT_EQ(ReadInputLine(h.pc, ' ', setup), "AB");
  setup.help = nullptr;
  // Without a mouse the same clicks go unseen.
  screen::MouseState none;
  setup.mouse = &none;
  h.script.Type("Q");
  h.script.Click(40, 20);
  h.script.Key('\r');
  EXPECT_EQ(ReadInputLine(h.pc, ' ', setup), "Q");
}

}  // namespace
}  // namespace kv::stations
