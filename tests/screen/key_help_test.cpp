/*
 * Tests the key help pages. KeyHelpTopic turns a key name seen on a page into a help topic name,
 * adding the page's context. ShowKeyHelp shows page images read from the station folder, moves a
 * cursor over them, lights the key name under it, opens the name's topic on Return or a left
 * click, turns pages with PgUp and PgDn, and restores the caller's screen on leaving. The KeyHelp
 * fixture writes three page images and a help file holding only two topics, so some key names on
 * the pages have no topic.
 */
#include "screen/key_help.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/key_codes.h"
#include "screen/help_file.h"
#include "screen/mouse.h"
#include "tests/screen/help_fixture.h"

namespace kv::screen {
namespace {

using platform::key::kEnter;
using platform::key::kEsc;
namespace scan = platform::scan;

struct KeyTopicCase {
  int page;
  const char* name;
  const char* topic;
};

// Lets gtest print a case as its page and key name rather than raw bytes.
void PrintTo(const KeyTopicCase& c, std::ostream* os) {
  *os << "page " << c.page << " " << c.name;
}

class KeyHelpTopicName : public ::testing::TestWithParam<KeyTopicCase> {};

TEST_P(KeyHelpTopicName, AddsThePagesContext) {
  EXPECT_EQ(KeyHelpTopic(GetParam().page, GetParam().name), GetParam().topic);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KeyHelpTopicName,
    ::testing::Values(KeyTopicCase{1, "F6", "F6 (Text Realtime Mode)"},
                      KeyTopicCase{1, "f9", "F9 (Realtime Tracking)"},
                      KeyTopicCase{1, "Return", "RETURN (Realtime Tracking)"},
                      KeyTopicCase{1, "ESC", "ESC (Realtime Tracking)"},
                      KeyTopicCase{1, "F1", "F1"}, KeyTopicCase{1, "ALT+T. More", "ALT+T"},
                      KeyTopicCase{2, "ESC", "ESC"}, KeyTopicCase{2, "F9", "F9"},
                      KeyTopicCase{3, "CTRL+F7", "ALT/CTRL+F1..F10"},
                      KeyTopicCase{4, "Up Arrow", "UP ARROW (Sked Editor)"},
                      KeyTopicCase{4, "DOWN ARROW", "DOWN ARROW (Sked Editor)"},
                      KeyTopicCase{4, "F9", "F9 (Sked Editor)"}, KeyTopicCase{4, "TAB", "TAB"},
                      KeyTopicCase{7, "F6*", "F6 (Graphics Realtime Mode)"},
                      KeyTopicCase{7, "*ESC", "ESC (Realtime Tracking)"},
                      KeyTopicCase{7, "ALT+T*", "ALT+T"}),
    [](const ::testing::TestParamInfo<KeyTopicCase>& info) {
      std::string name = "Page" + std::to_string(info.param.page) + "_";
      // Test names allow only letters, digits and underscores, so every other character becomes
      // '_'.
      for (char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
      return name;
    });

// A page image: light grey blanks with key names in attribute 15.
std::string Page(const std::vector<std::tuple<int, int, std::string>>& names) {
  // Dots rather than blanks make empty cells visible when screen text is compared.
  platform::TextScreen page;
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      page.Char(column, row) = '.';
      page.Attr(column, row) = 0x07;
    }
  }
  for (const auto& [column, row, name] : names) {
    for (std::size_t i = 0; i < name.size(); ++i) {
      page.Char(column + static_cast<int>(i), row) = static_cast<std::uint8_t>(name[i]);
      page.Attr(column + static_cast<int>(i), row) = 15;
    }
  }
  // The cells are written as the raw bytes of a page file.
  return std::string(page.cells.begin(), page.cells.end());
}

struct KeyHelp : test::HelpFixture {
  KeyHelp() {
    // Page 1 holds F6 at columns 3 to 4 and F1 at columns 10 to 11, both on row 5; the help file
    // has a topic for F6 but none for F1.
    folder.Write("KV_HELP.PG1", Page({{3, 5, "F6"}, {10, 5, "F1"}}));
    folder.Write("KV_HELP.PG2", Page({{1, 2, "ESC"}}));
    folder.Write("KV_HELP.PG3", Page({{8, 4, "ALT+F1"}}));
    folder.Write(std::string(kHelpFileName),
                 "##\r\nF6 (Text Realtime Mode) * big digits\r\nBig.\r\n"
                 "##\r\nALT/CTRL+F1..F10 * programs\r\nYours.\r\n##\r\n");
    // Fills every program key, PROG1.EXE up to PROG20.EXE, for page 3 to show.
    for (int i = 0; i < kProgramKeyCount; ++i) {
      settings.programKeys[static_cast<std::size_t>(i)] = "PROG" + std::to_string(i + 1) + ".EXE";
    }
  }
  // Returns the page the viewer was on when it was left.
  int Run(int page) { return ShowKeyHelp(m.pc, settings, page); }
  // All right moves are queued before the down moves. From the home cursor at column 1, row 1,
  // Arrows(2, 4) ends at column 3, row 5, on F6.
  void Arrows(int right, int down) {
    for (int i = 0; i < right; ++i) m.script.ExtendedKey(scan::kRight);
    for (int i = 0; i < down; ++i) m.script.ExtendedKey(scan::kDown);
  }
};

TEST_F(KeyHelp, ThePageShowsWithTheCursorHomeAndTheCallerComesBack) {
  PaintCallerScreen();
  m.script.Key(kEsc);
  EXPECT_EQ(Run(1), 1);
  const platform::TextScreen& shown = m.script.Presented();
  EXPECT_EQ(Text(shown, 1, 5, 12), "..F6.....F1.");
  EXPECT_EQ(shown.Attr(3, 5), 15);
  EXPECT_EQ(shown.cursorColumn, 1);
  EXPECT_EQ(shown.cursorRow, 1);
  // The cursor shape comes from the fixture's settings.cursor.
  EXPECT_EQ(shown.cursorShape, (platform::CursorShape{6, 7}));
  ExpectCallerScreenBack();
}

TEST_F(KeyHelp, AKeyNameUnderTheCursorLightsUpAndGoesBackWhenLeft) {
  Arrows(2, 4);
  const platform::TextScreen on = ShownWhenKeysRunOut([&] { Run(1); });
  // Both cells of the run "F6" take attribute 0x02, not only the one under the cursor.
  EXPECT_EQ(on.cursorColumn, 3);
  EXPECT_EQ(on.Attr(3, 5), 0x02);
  EXPECT_EQ(on.Attr(4, 5), 0x02);
  // Each run starts again from the home cursor, so this ends at column 5, row 5, just past F6.
  Arrows(4, 4);
  const platform::TextScreen off = ShownWhenKeysRunOut([&] { Run(1); });
  EXPECT_EQ(off.Attr(3, 5), 15);
  EXPECT_EQ(off.Attr(4, 5), 15);
  // The cursor stops at the screen's edges.
  for (int i = 0; i < 3; ++i) m.script.ExtendedKey(scan::kLeft);
  for (int i = 0; i < 3; ++i) m.script.ExtendedKey(scan::kUp);
  const platform::TextScreen corner = ShownWhenKeysRunOut([&] { Run(1); });
  EXPECT_EQ(corner.cursorColumn, 1);
  EXPECT_EQ(corner.cursorRow, 1);
}

TEST_F(KeyHelp, ReturnOnAKeyNameOpensItsTopicWithThePagesContextThenThePageAgain) {
  // Column 4, row 5 is the second cell of F6, so the whole run still counts as its name.
  Arrows(3, 4);
  m.script.Key(kEnter);
  m.script.Key(kEsc);  // leaves the topic
  const platform::TextScreen back = ShownWhenKeysRunOut([&] { Run(1); });
  // Leaving the topic brings back the page with the cursor and the highlight where they were.
  EXPECT_EQ(back.cursorColumn, 4);
  EXPECT_EQ(back.cursorRow, 5);
  EXPECT_EQ(back.Attr(3, 5), 0x02);

  Arrows(3, 4);
  m.script.Key(kEnter);
  // The topic found is "F6 (Text Realtime Mode)", whose text line "Big." shows on row 3.
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Run(1); }), 1, 3, 4), "Big.");
  // F1 has no topic here: Return does nothing; Return off a key name neither.
  Arrows(10, 4);
  m.script.Key(kEnter);
  m.script.ExtendedKey(scan::kUp);
  m.script.Key(kEnter);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Run(1); }), 1, 5, 12), "..F6.....F1.");
}

TEST_F(KeyHelp, PageThreeShowsTheProgramKeysAndEveryNameThereOpensTheirTopic) {
  // Column 9, row 4 is inside ALT+F1; page 3's context maps it to the "ALT/CTRL+F1..F10" topic,
  // whose text is "Yours.".
  Arrows(8, 3);
  m.script.Key(kEnter);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Run(3); }), 1, 3, 6), "Yours.");
  m.script.Key(kEsc);
  Run(3);
  const platform::TextScreen& page = m.script.Presented();
  EXPECT_EQ(Text(page, 30, 4, 11), "= PROG1.EXE");
  EXPECT_EQ(Text(page, 30, 23, 12), "= PROG20.EXE");
  // The command lines are drawn in plain attribute 0x07, so they never read as key names, while
  // the page's own name keeps 15.
  EXPECT_EQ(page.Attr(30, 4), 0x07);
  EXPECT_EQ(page.Attr(8, 4), 15);
}

TEST_F(KeyHelp, PgUpAndPgDnTurnThePagesWithinOneToSeven) {
  m.script.ExtendedKey(scan::kPgDn);
  m.script.ExtendedKey(scan::kPgUp);
  // The pages go 2, 1, 1, then 2, so Esc leaves from page 2.
  m.script.ExtendedKey(scan::kPgUp);  // stays on 1
  m.script.ExtendedKey(scan::kPgDn);
  m.script.Key(kEsc);
  EXPECT_EQ(Run(1), 2);
  EXPECT_EQ(Text(m.script.Presented(), 1, 2, 3), "ESC");
}

TEST_F(KeyHelp, AShortPageFileLeavesTheRestOfTheScreen) {
  // The file holds only the first row's bytes; the rows it does not cover keep the caller's
  // painting.
  folder.Write("KV_HELP.PG1", Page({{3, 1, "F6"}}).substr(0, 160));  // row 1 only
  PaintCallerScreen();
  m.script.Key(kEsc);
  Run(1);
  const platform::TextScreen& shown = m.script.Presented();
  EXPECT_EQ(Text(shown, 1, 1, 4), "..F6");
  EXPECT_EQ(Row(shown, 2), Row(before, 2));
}

TEST_F(KeyHelp, AMissingPageIsNamedAndTheCallerComesBack) {
  PaintCallerScreen();
  m.script.ExtendedKey(scan::kPgDn);
  // The viewer has moved to page 4, and its file is missing.
  m.script.ExtendedKey(scan::kPgDn);  // page 3 is there, page 4 is not
  m.script.Key('q');
  EXPECT_EQ(Run(2), 4);
  EXPECT_EQ(Text(m.script.Presented(), 29, 11, 22), "KV_HELP.PG4 not found!");
  // The 'q' was read, so the message waits for a key before the viewer returns.
  EXPECT_TRUE(m.script.Finished());
  ExpectCallerScreenBack();
}

TEST_F(KeyHelp, TheCursorFollowsTheMouseAndALeftClickOpensTheTopic) {
  m.script.SetMousePresent(true);
  MouseState mouse;
  MouseReset(m.pc, mouse);
  settings.mouse = &mouse;
  // Moving the pointer moves the cursor with it, lighting F6 as arrow keys would.
  m.script.Mouse(4, 5);
  const platform::TextScreen pointed = ShownWhenKeysRunOut([&] { Run(1); });
  EXPECT_EQ(pointed.cursorColumn, 4);
  EXPECT_EQ(pointed.Attr(3, 5), 0x02);

  m.script.Mouse(30, 20);
  // A right click on a key name opens nothing; only the left click after it does.
  m.script.Click(3, 5, platform::kRightButton);  // not the left button
  m.script.Click(3, 5);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Run(1); }), 1, 3, 4), "Big.");
  EXPECT_FALSE(m.script.MouseReporting()) << "reports end with the pages";
  EXPECT_EQ(mouse.xMax, 639);

  // A click made while the topic showed is not taken for the page afterwards.
  MouseReset(m.pc, mouse);
  // Return opens the topic; the click made while it shows must not reach the page, which stays as
  // drawn.
  m.script.Mouse(3, 5);
  m.script.Key(kEnter);
  m.script.Click(3, 5);
  m.script.Key(kEsc);
  m.script.Mouse(3, 5);  // the pointer moves on, the page looks at the mouse again
  const platform::TextScreen back = ShownWhenKeysRunOut([&] { Run(1); });
  EXPECT_EQ(Text(back, 1, 5, 12), "..F6.....F1.");
}

}  // namespace
}  // namespace kv::screen
