/*
 * Drives ShowTopicHelp with scripted keys against a help file that the fixture writes. Each topic
 * starts with a "##" line and a "name * subject" heading, links sit between tildes, and a closing
 * "##" line ends the file. The tests cover the layout and scroll marks, choosing links with Tab
 * and Shift+Tab, following them with Enter, going back with Backspace, and F1 for help on the
 * help. They also cover an unknown topic, a missing file, a second search folder and saving
 * graphics. Each Show call starts over with the keys queued before it, so the chosen link and the
 * history do not carry from one call to the next.
 */
#include "screen/topic_help.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/key_codes.h"
#include "screen/help_file.h"
#include "tests/screen/help_fixture.h"

namespace kv::screen {
namespace {

using platform::key::kBackspace;
using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kTab;
namespace scan = platform::scan;

// Attribute of the chosen link in colour. Unchosen links have 15, and in monochrome the chosen
// link has 0x70.
constexpr std::uint8_t kLinkGreen = 0x02;

// Builds one topic block in the file's format: the marker line, the heading, then the text, each
// line ending in CR LF.
std::string Topic(const std::string& name, const std::vector<std::string>& text) {
  std::string topic = "##\r\n" + name + " * subject\r\n";
  for (const std::string& line : text) topic += line + "\r\n";
  return topic;
}

struct TopicHelp : test::HelpFixture {
  TopicHelp() {
    std::vector<std::string> longText;
    for (int i = 2; i <= 30; ++i) longText.push_back("long line " + std::to_string(i));
    // Written in the constructor, so every test starts with this file. "Link B" differs in case
    // from the link "LINK B" that leads to it, and NOWHERE has no topic.
    folder.Write(std::string(kHelpFileName),
                 Topic("MAIN", {"See ~LINK A~ and ~LINK B~.", "", "Also ~NOWHERE~."}) +
                     Topic("LINK A", {"This is A."}) + Topic("Link B", {"This is B."}) +
                     Topic("USING KV HELP", {"How to use it."}) + Topic("LONG", longText) +
                     "## closing marker\r\n");
  }
  void Show(std::string_view topic) { ShowTopicHelp(m.pc, settings, topic); }
};

TEST_F(TopicHelp, ShowsTheTopicAndRestoresTheCallerOnEsc) {
  PaintCallerScreen();
  m.script.Key(kEsc);
  Show("main");
  const platform::TextScreen& shown = m.script.Presented();  // as Esc was read
  EXPECT_EQ(Text(shown, 1, 2, 14), "MAIN * subject");
  EXPECT_TRUE(shown.cursorShape.Hidden());
  EXPECT_TRUE(m.script.Finished());
  ExpectCallerScreenBack();
}

TEST_F(TopicHelp, LayoutColoursAndScrollMarks) {
  const platform::TextScreen shown = ShownWhenKeysRunOut([&] { Show("LONG"); });
  EXPECT_EQ(Row(shown, 1),
            "             KELVORA 3.06 HELP         <F1> for Help on using Help!             ");
  EXPECT_EQ(shown.Attr(1, 1), 0x1F);
  EXPECT_EQ(shown.Attr(80, 25), 0x1F);
  EXPECT_EQ(Text(shown, 1, 2, 12), "LONG * subje");
  EXPECT_EQ(Text(shown, 1, 24, 12), "long line 23");
  EXPECT_EQ(shown.Attr(1, 2), 0x07);
  EXPECT_EQ(shown.Char(3, 1), ' ');  // nothing hidden above
  // Column 3 of rows 1 and 25 holds the scroll marks: 30 when lines are hidden above, 31 when
  // lines are hidden below, and a blank when nothing is hidden.
  EXPECT_EQ(shown.Char(3, 25), 31);  // lines hidden below
  EXPECT_EQ(shown.Attr(3, 25), 0x9E);

  m.script.ExtendedKey(scan::kDown);
  m.script.ExtendedKey(scan::kDown);
  m.script.ExtendedKey(scan::kUp);
  const platform::TextScreen scrolled = ShownWhenKeysRunOut([&] { Show("LONG"); });
  EXPECT_EQ(Text(scrolled, 1, 2, 11), "long line 2");
  EXPECT_EQ(scrolled.Char(3, 1), 30);
  EXPECT_EQ(scrolled.Char(3, 25), 31);

  // The view holds 31 lines (the heading, 29 text lines and the closing marker line) on 23 rows,
  // so scrolling stops 8 lines down with the closing line on row 24.
  for (int i = 0; i < 20; ++i) m.script.ExtendedKey(scan::kDown);  // stops at the end
  const platform::TextScreen end = ShownWhenKeysRunOut([&] { Show("LONG"); });
  EXPECT_EQ(Text(end, 1, 24, 16), "## closing marke");
  EXPECT_EQ(end.Char(3, 25), ' ');
}

TEST_F(TopicHelp, TabAndShiftTabChooseLinksInReadingOrder) {
  const auto attrs = [&](const platform::TextScreen& s) {
    return std::vector<int>{s.Attr(5, 3), s.Attr(18, 3), s.Attr(7, 5)};  // LINK A, LINK B, NOWHERE
  };
  const platform::TextScreen none = ShownWhenKeysRunOut([&] { Show("MAIN"); });
  EXPECT_EQ(Text(none, 5, 3, 6), "LINK A");
  // At first no link is chosen: all three links have attribute 15 and the text around them has
  // 0x07.
  EXPECT_EQ(attrs(none), (std::vector<int>{15, 15, 15}));
  EXPECT_EQ(none.Attr(4, 3), 0x07);

  m.script.Key(kTab);
  EXPECT_EQ(attrs(ShownWhenKeysRunOut([&] { Show("MAIN"); })),
            (std::vector<int>{kLinkGreen, 15, 15}));
  // Every Show starts with no link chosen, so two Tabs reach the second link.
  m.script.Key(kTab);
  m.script.Key(kTab);
  EXPECT_EQ(attrs(ShownWhenKeysRunOut([&] { Show("MAIN"); })),
            (std::vector<int>{15, kLinkGreen, 15}));
  for (int i = 0; i < 4; ++i) m.script.Key(kTab);  // past the last one nothing is chosen
  EXPECT_EQ(attrs(ShownWhenKeysRunOut([&] { Show("MAIN"); })), (std::vector<int>{15, 15, 15}));
  for (int i = 0; i < 5; ++i) m.script.Key(kTab);  // then the first again
  EXPECT_EQ(attrs(ShownWhenKeysRunOut([&] { Show("MAIN"); })),
            (std::vector<int>{kLinkGreen, 15, 15}));
  m.script.Key(kTab);
  m.script.ExtendedKey(scan::kShiftTab);  // none before the first; from none, the last
  m.script.ExtendedKey(scan::kShiftTab);
  EXPECT_EQ(attrs(ShownWhenKeysRunOut([&] { Show("MAIN"); })),
            (std::vector<int>{15, 15, kLinkGreen}));
  // The chosen link's attribute in monochrome is 0x70 instead of kLinkGreen.
  m.pc.console.SetMonochrome(true);
  m.script.Key(kTab);
  EXPECT_EQ(attrs(ShownWhenKeysRunOut([&] { Show("MAIN"); })), (std::vector<int>{0x70, 15, 15}));
}

TEST_F(TopicHelp, EnterFollowsALinkBackspaceGoesBackAndF1ExplainsTheHelp) {
  m.script.Key(kTab);
  m.script.Key(kTab);
  // The second link is "LINK B" and its topic is named "Link B", so the topic lookup ignores case,
  // as Show("main") showed earlier.
  m.script.Key(kEnter);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("MAIN"); }), 1, 3, 10), "This is B.");

  m.script.Key(kBackspace);  // in the first topic: nothing
  m.script.Key(kTab);
  m.script.Key(kEnter);
  m.script.ExtendedKey(scan::kF1);
  // F1 opens the help on using help, and Backspace from it returns to topic A, so F1 pages go into
  // the history.
  m.script.Key(kBackspace);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("MAIN"); }), 1, 3, 10), "This is A.");
  m.script.Key(kTab);
  m.script.Key(kEnter);
  m.script.Key(kBackspace);
  // The second Backspace comes while MAIN, the first topic, is shown, so nothing happens.
  m.script.Key(kBackspace);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("MAIN"); }), 1, 2, 4), "MAIN");
  m.script.ExtendedKey(scan::kF1);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("MAIN"); }), 1, 3, 14), "How to use it.");
}

TEST_F(TopicHelp, ALinkToNoTopicAndEnterWithoutALinkDoNothing) {
  // Enter with no link chosen does nothing.
  m.script.Key(kEnter);
  m.script.Key(kTab);
  m.script.Key(kTab);
  m.script.Key(kTab);
  m.script.Key(kEnter);  // NOWHERE has no topic
  const platform::TextScreen shown = ShownWhenKeysRunOut([&] { Show("MAIN"); });
  EXPECT_EQ(Text(shown, 1, 2, 4), "MAIN");
  // After Enter on the dead link, the topic stays the same and the link stays chosen.
  EXPECT_EQ(shown.Attr(7, 5), kLinkGreen);
}

TEST_F(TopicHelp, AnUnknownTopicChangesNothing) {
  PaintCallerScreen();
  Show("NO SUCH TOPIC");
  // For an unknown topic nothing is presented, so no key is needed.
  EXPECT_EQ(m.script.PresentCount(), 0);
  ExpectCallerScreenBack();
}

TEST_F(TopicHelp, AMissingHelpFileIsNamedAndTheCallerComesBack) {
  std::filesystem::remove(folder.Path() / std::string(kHelpFileName));
  PaintCallerScreen();
  m.script.Key('q');
  Show("MAIN");
  // The notice names the missing file and waits for the scripted 'q'.
  EXPECT_EQ(Text(m.script.Presented(), 29, 11, 23), "KV3_HELP.HLP not found!");
  ASSERT_FALSE(m.speaker.Spans().empty());  // Morse "?"
  EXPECT_TRUE(m.script.Finished());
  ExpectCallerScreenBack();
}

TEST_F(TopicHelp, TheHelpFileIsFoundInTheNextFolderWhenTheFirstLacksIt) {
  // The first folder exists but lacks the file, so the lookup goes on to the second.
  settings.folders = {(folder.Path() / "empty").string(), folder.Path().string()};
  std::filesystem::create_directory(folder.Path() / "empty");
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("LINK A"); }), 1, 3, 10), "This is A.");
}

TEST_F(TopicHelp, GraphicsAreSavedAroundTheHelpAndRestoredOnlyWhenThisCallSavedThem) {
  int saves = 0;
  int restores = 0;
  bool alreadySaved = false;
  // The comma expression counts every call and returns whether this call did the saving, which is
  // what decides whether a restore follows.
  settings.saveGraphics = [&] { return ++saves, !alreadySaved; };
  settings.restoreGraphics = [&] { ++restores; };
  m.script.Key(kEsc);
  Show("MAIN");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(restores, 1);
  alreadySaved = true;
  m.script.Key(kEsc);
  Show("MAIN");
  EXPECT_EQ(saves, 2);
  // With the graphics already saved, saveGraphics is still called but no restore follows.
  EXPECT_EQ(restores, 1);
}

TEST_F(TopicHelp, BackspaceReachesTheLast100TopicsShown) {
  std::string file;
  // Topic Ti links to T(i+1). T104's link names T105, which has no topic.
  for (int i = 0; i <= 104; ++i) {
    file +=
        "##\r\nT" + std::to_string(i) + " * chain\r\nnext: ~T" + std::to_string(i + 1) + "~\r\n";
  }
  folder.Write(std::string(kHelpFileName), file + "##\r\n");
  for (int i = 0; i < 104; ++i) {
    m.script.Key(kTab);
    m.script.Key(kEnter);
  }
  // 104 Tab-and-Enter pairs walk the chain from T0 to T104.
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("T0"); }), 1, 2, 10), "T104 * cha");
  for (int i = 0; i < 104; ++i) {
    m.script.Key(kTab);
    m.script.Key(kEnter);
  }
  // The history keeps 100 topics counting the one on screen, T5 to T104. So 99 Backspaces reach T5
  // and the remaining 11 do nothing.
  for (int i = 0; i < 110; ++i) m.script.Key(kBackspace);
  EXPECT_EQ(Text(ShownWhenKeysRunOut([&] { Show("T0"); }), 1, 2, 9), "T5 * chai");
}

}  // namespace
}  // namespace kv::screen
