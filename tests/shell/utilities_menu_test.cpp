#include "shell/utilities_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "screen/direct_write.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
namespace scan = platform::scan;

// The menu with items that note what ran and mark the screen, so a test can see whether
// the menu was drawn again afterwards.
class UtilitiesMenuTest : public ::testing::Test {
 protected:
  UtilitiesMenuTest() {
    items = {
        {'1', [this] { Note("1"); }, kMarksRestart},
        {'2', [this] { Note("2"); }},
        {'3', {}},
        {'7', [this] { Note(m.pc.screen.cursorShape.Hidden() ? "7 hidden" : "7 shown"); }, false,
         true},
    };
    help.topic = [this](std::string_view topic) { Note("topic " + std::string(topic)); };
    help.keyPage = [this](int page) {
      Note("page " + std::to_string(page) +
           (m.pc.screen.cursorShape.Hidden() ? " hidden" : " shown"));
    };
  }
  void Note(const std::string& what) {
    ran.push_back(what);
    screen::WriteAt(m.pc, 1, 2, "MARK", 0x07);
  }
  bool Marked() const { return m.Text(1, 2, 4) == "MARK"; }
  bool Run() { return UtilitiesMenu(m.pc, items, cursor, help); }

  HeadlessMachine m;
  std::vector<UtilityItem> items;
  screen::HelpHooks help;
  platform::CursorShape cursor{6, 7};
  std::vector<std::string> ran;
};

TEST_F(UtilitiesMenuTest, DrawsTheFifteenBoxesAndTheKeyLines) {
  m.script.Key(platform::key::kEsc);
  Run();
  const platform::TextScreen& menu = m.script.Presented();  // as it stood when Esc came
  const auto text = [&](int column, int row, int length) {
    std::string t;
    for (int c = column; c < column + length; ++c) t += static_cast<char>(menu.Char(c, row));
    return t;
  };
  EXPECT_EQ(text(31, 1, 19), " KV UTILITIES MENU ");
  EXPECT_EQ(menu.Char(1, 1), 201);
  EXPECT_EQ(menu.Attr(1, 1), 0x70);
  EXPECT_EQ(menu.Attr(10, 2), 0x70);  // the menu's background
  // A choice: double frame white on red, its text white on blue across the middle row.
  EXPECT_EQ(menu.Char(4, 3), 201);
  EXPECT_EQ(menu.Char(24, 5), 188);
  EXPECT_EQ(menu.Attr(4, 3), 0x4F);
  EXPECT_EQ(text(5, 4, 19), " 1 - CONFIGURE     ");
  EXPECT_EQ(menu.Attr(5, 4), 0x1F);
  EXPECT_EQ(menu.Attr(23, 4), 0x1F);
  EXPECT_EQ(text(31, 12, 18), " 8 - PRINTOUTS    ");
  // The rest: single frame dark grey on black, light grey text.
  EXPECT_EQ(menu.Char(56, 19), 218);
  EXPECT_EQ(menu.Attr(56, 19), 0x08);
  EXPECT_EQ(text(57, 20, 18), "  suggestions!    ");
  EXPECT_EQ(menu.Attr(57, 20), 0x07);
  EXPECT_EQ(text(34, 24, 14), "Alt+H for HELP");
  EXPECT_EQ(text(17, 25, 48), " Select by number... (<ESC> to quit utilities)  ");
  EXPECT_EQ(menu.cursorShape, cursor);

  // Esc leaves the screen cleared white on black with the cursor hidden.
  EXPECT_EQ(m.Row(1), std::string(80, ' '));
  EXPECT_EQ(m.AttrAt(1, 1), 0x0F);
  EXPECT_TRUE(m.pc.screen.cursorShape.Hidden());
}

TEST_F(UtilitiesMenuTest, MonochromeChoicesAreBlackOnGrey) {
  m.pc.console.SetMonochrome(true);
  m.script.Key(platform::key::kEsc);
  Run();
  EXPECT_EQ(m.script.Presented().Attr(5, 4), 0x70);
  EXPECT_EQ(m.script.Presented().Attr(4, 3), 0x0F);
}

TEST_F(UtilitiesMenuTest, ItemsRunAndTheMenuIsDrawnAgainAfterEach) {
  m.script.Type("2");
  m.script.Key(platform::key::kEsc);
  EXPECT_FALSE(Run());
  EXPECT_EQ(ran, std::vector<std::string>{"2"});
  EXPECT_EQ(m.script.Presented().Char(1, 2), 186);  // drawn again over the mark
}

TEST_F(UtilitiesMenuTest, KeysWithoutAnActionAreReadAndIgnored) {
  m.script.ExtendedKey(scan::kShiftF1);  // marks the screen and does not redraw
  m.script.Type("35x\r");                // neither do these
  m.script.ExtendedKey(scan::kF1);
  m.script.Key(platform::key::kEsc);
  Run();
  EXPECT_EQ(ran, std::vector<std::string>{"topic F10"});
  EXPECT_EQ(m.script.Presented().Char(1, 2), 'M');
}

TEST_F(UtilitiesMenuTest, HelpKeys) {
  m.script.ExtendedKey(scan::kShiftF1);  // the key is then read again without redrawing
  m.script.Key('x');
  m.script.ExtendedKey(scan::kAltH);  // cursor hidden for the key page, then the menu again
  m.script.Key(platform::key::kEsc);
  Run();
  EXPECT_EQ(ran, (std::vector<std::string>{"topic F10", "page 6 hidden"}));
  EXPECT_EQ(m.script.Presented().Char(1, 2), 186);
}

TEST_F(UtilitiesMenuTest, TheRestartMarkStaysForTheVisit) {
  m.script.Type("127");
  m.script.Key(platform::key::kEsc);
  EXPECT_TRUE(Run());
  EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "7 hidden"}));
  m.script.Key(platform::key::kEsc);
  EXPECT_FALSE(Run());  // a new visit starts without it
}

}  // namespace
}  // namespace kv::shell
