/*
 * Checks the cheat-sheet call lookup and its screen. ParseCheatSheetPattern turns typed "?..."
 * text into a prefix and a suffix. CheatSheetCalls scans a DirectoryIndex for calls that contain
 * both parts. MatchedCharacters marks which characters of a call to highlight. CheatSheetScreen
 * runs CheatSheet on the shared station-dialog fixture and checks the list box, its colours and
 * scroll markers, the selected station's card, the restore on Esc, and the keys that Enter puts
 * back into the keyboard. Most screen tests end when the queued keys run out: ScriptExhausted then
 * leaves the sheet drawn for inspection.
 */
#include "stations/cheat_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script_frontend.h"
#include "screen/window_state.h"
#include "stations/cheat_sheet_list.h"
#include "tests/stations/station_dialog_fixture.h"
#include "tests/support/unprivileged.h"

namespace kv::stations {
namespace {

using platform::headless::ScriptExhausted;

// Scan codes passed to ExtendedKey.
constexpr std::uint8_t kDown = 80, kUp = 72, kPgDn = 81, kPgUp = 73, kShiftF1 = 84;
constexpr std::uint8_t kMatchedAttr = 0x78;  // dark grey on light grey
constexpr std::uint8_t kOtherAttr = 0x74;    // red on light grey

struct PatternCase {
  std::string typed;
  std::string prefix;
  std::string suffix;
};

// The leading '?' is dropped, '-' is not kept ("?A-B*C" gives "AB" and "C"), and only the first
// star splits, so later stars stay in the suffix. A leading star leaves the rest as the prefix.
// Only ten characters after '?' count, star included: "?ABCDEFGH*JKLM" keeps "ABCDEFGH*J", giving
// "ABCDEFGH" and "J".
TEST(CheatSheetPattern, KeepsCallCharactersAndSplitsAtTheFirstStar) {
  const std::vector<PatternCase> cases = {
      {"?W1", "W1", ""},
      {"?W1*", "W1", ""},
      {"?W*1", "W", "1"},
      {"?*W1", "W1", ""},
      {"?", "", ""},
      {"?Q/P", "Q/P", ""},
      {"?A-B*C", "AB", "C"},
      {"?W*1*X", "W", "1*X"},
      {"?ABCDEFGHIJKL", "ABCDEFGHIJ", ""},
      {"?ABCDEFGH*JKLM", "ABCDEFGH", "J"},
  };
  for (const PatternCase& c : cases) {
    EXPECT_EQ(ParseCheatSheetPattern(c.typed), (CheatSheetPattern{c.prefix, c.suffix})) << c.typed;
  }
}

// Copies the calls into the index from slot 0; every slot past them stays an empty string.
DirectoryIndex IndexOf(const std::vector<std::string>& calls) {
  DirectoryIndex index;
  std::copy(calls.begin(), calls.end(), index.begin());
  return index;
}

// Listing starts at slot 1, so W1ZERO never appears even though it matches. DELETED and empty
// slots are skipped, and "W" with "1" also matches K1W, where the suffix comes first.
TEST(CheatSheetCalls, ListsMatchesInIndexOrderFromEntryOne) {
  const DirectoryIndex index =
      IndexOf({"W1ZERO", "K1W", "W1AW", "DELETED", "KW1X", "QQ1EME", "", "W1BB/P"});
  EXPECT_EQ(CheatSheetCalls(index, {"W1", ""}),
            (std::vector<std::string>{"W1AW", "KW1X", "W1BB/P"}));
  // Prefix and suffix may stand anywhere, in either order.
  EXPECT_EQ(CheatSheetCalls(index, {"W", "1"}),
            (std::vector<std::string>{"K1W", "W1AW", "KW1X", "W1BB/P"}));
  EXPECT_EQ(CheatSheetCalls(index, {"/P", ""}), std::vector<std::string>{"W1BB/P"});
  EXPECT_EQ(CheatSheetCalls(index, {"ZZ", ""}), std::vector<std::string>{"Nil !!"});
  EXPECT_EQ(CheatSheetCalls(index, {"", ""}).size(), 5u) << "empty and free slots are no calls";
}

// full holds W1ZERO and W1N1 to W1N100, which is exactly 100 listed matches. With 150 matches, the
// hundredth place becomes "OverFlow!" and W1N99 is the last call kept.
TEST(CheatSheetCalls, TheHundredAndFirstMatchEndsTheListWithOverflow) {
  std::vector<std::string> calls(1, "W1ZERO");
  for (int n = 1; n <= 150; ++n) calls.push_back("W1N" + std::to_string(n));
  const std::vector<std::string> full(calls.begin(), calls.begin() + 101);

  const std::vector<std::string> exactly = CheatSheetCalls(IndexOf(full), {"W1", ""});
  ASSERT_EQ(exactly.size(), 100u);
  EXPECT_EQ(exactly.back(), "W1N100");

  const std::vector<std::string> over = CheatSheetCalls(IndexOf(calls), {"W1", ""});
  ASSERT_EQ(over.size(), 100u);
  EXPECT_EQ(over[98], "W1N99");
  EXPECT_EQ(over[99], "OverFlow!");
}

// Only the first occurrence is marked: in KW1W1 that is positions 1 and 2, and the later W1 stays
// plain.
TEST(CheatSheetCalls, MarksTheFirstOccurrenceOfEachPart) {
  EXPECT_EQ(MatchedCharacters("KW1W1", {"W1", ""}),
            (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(MatchedCharacters("K1WX", {"W", "1"}), (std::vector<bool>{false, true, true, false}));
}

struct CheatSheetScreen : test::StationDialogTest {
  // Runs the sheet with the fixture's directory and settings; a typed pattern keeps its leading
  // '?'.
  void Run(const std::string& pattern) { CheatSheet(h.pc, directory, pattern, settings); }
  // The list's entry cells of a screen row (columns 67 to 79).
  std::string ListRow(int row) const { return h.Text(67, row, 13); }
};

// The selected row starts with "*->". Only W1AW's 'W' and '1' (columns 70 and 71) and KW1X's 'W'
// (column 71) carry kMatchedAttr; the rest of each call carries kOtherAttr.
TEST_F(CheatSheetScreen, ShowsTheMatchesAndTheSelectedStationsCard) {
  FillRows(1, 25, '.');
  EXPECT_THROW(Run("?W1"), ScriptExhausted);

  EXPECT_EQ(h.Text(66, 1, 15), "\xC9 Cheat-Sheet \xBB");
  EXPECT_EQ(h.Text(67, 24, 13), "<Esc> to Exit");
  EXPECT_EQ(ListRow(3), "*->W1AW      ");
  EXPECT_EQ(ListRow(4), "   KW1X      ");
  EXPECT_EQ(ListRow(5), std::string(13, ' '));
  EXPECT_EQ(h.AttrAt(70, 3), kMatchedAttr);
  EXPECT_EQ(h.AttrAt(71, 3), kMatchedAttr);
  EXPECT_EQ(h.AttrAt(72, 3), kOtherAttr);
  EXPECT_EQ(h.AttrAt(70, 4), kOtherAttr);
  EXPECT_EQ(h.AttrAt(71, 4), kMatchedAttr);
  EXPECT_EQ(h.Text(69, 2, 11), std::string(11, ' ')) << "nothing hidden above";
  EXPECT_EQ(h.Text(69, 23, 11), std::string(11, ' ')) << "nothing hidden below";

  // W1AW's card: the grid on the right, name and equipment centred, the revision.
  EXPECT_EQ(h.Text(34, 4, 19), "W1AW           FN31");
  EXPECT_EQ(h.Text(34, 5, 19), std::string(19, ' '));
  EXPECT_EQ(h.Text(34, 6, 19), "       HIRAM       ");
  EXPECT_EQ(h.Text(34, 7, 19), "     4X17EL1KW     ");
  EXPECT_EQ(h.Text(34, 8, 19), "  Revised  930125  ");
  EXPECT_EQ(h.Text(33, 4, 1), ".") << "the card stays inside the box";
}

// W1AW's card completes a grid-only record, which a read-only directory cannot take: the
// sheet goes on after one notice, and the file is left alone.
TEST_F(CheatSheetScreen, ACompletionThatCannotBeSavedDoesNotEndTheSheet) {
  // The file's bytes are taken before the permission change so the test can check that nothing was
  // written.
  const std::string file = File();
  testing::MakeReadOnly(folder.Path() / test::kDirectoryFileName);
  testing::RunWithFilePermissions(folder.Path(), [&] {
    // Queued before Run: the space answers the single notice, and the sheet then waits on with the
    // list and the card still drawn.
    h.script.Key(' ');  // dismisses the notice
    EXPECT_THROW(Run("?W1"), ScriptExhausted);
    EXPECT_EQ(ListRow(3), "*->W1AW      ");
    EXPECT_EQ(h.Text(34, 4, 19), "W1AW           FN31");
    EXPECT_EQ(h.speaker.Spans(), MorseSpans("?"));
    EXPECT_EQ(File(), file);
  });
}

TEST_F(CheatSheetScreen, EscRestoresTheScreenAndTheWindow) {
  FillRows(1, 25, '.');
  h.pc.console.Window(5, 5, 40, 20);
  const platform::ScreenBytes before = h.pc.screen.cells;
  // Shift-F1 records the CHEAT-SHEET help topic. 'x' is ignored, and Esc then closes the sheet,
  // which restores the screen, the console window and an empty key buffer.
  h.script.ExtendedKey(kShiftF1);
  h.script.Type("x\x1b");
  Run("?W1");
  EXPECT_EQ(h.pc.screen.cells, before);
  EXPECT_EQ(h.pc.console.Window(), (platform::WindowRect{5, 5, 40, 20}));
  EXPECT_EQ(helpTopics, std::vector<std::string>{"CHEAT-SHEET"});
  EXPECT_FALSE(h.pc.KeyPressed());
}

TEST_F(CheatSheetScreen, EnterPutsEscF2TheCallAndEnterIntoTheKeyboard) {
  // PgDn moves the selection to KW1X. Enter then queues the seven key values below, ending with
  // the call and a carriage return, and the sheet ends with the script finished.
  h.script.ExtendedKey(kPgDn);
  h.script.Type("\r");
  Run("?W1");
  const std::vector<std::uint8_t> keys = {0, 60, 'K', 'W', '1', 'X', 13};
  for (std::uint8_t key : keys) EXPECT_EQ(h.pc.ReadKey(), key);
  EXPECT_FALSE(h.pc.KeyPressed());
  EXPECT_TRUE(h.script.Finished());
}

// "Nil !!" fills the list but is no station, so it has no card and Enter queues nothing.
TEST_F(CheatSheetScreen, NoMatchListsNilAndEnterDoesNothing) {
  h.script.Type("\r");
  EXPECT_THROW(Run("?ZZZ"), ScriptExhausted);
  EXPECT_EQ(ListRow(3), "*->Nil !!    ");
  EXPECT_EQ(h.Text(34, 4, 19), std::string(19, ' ')) << "no card for it";
  EXPECT_FALSE(h.pc.KeyPressed()) << "nothing was put into the keyboard";
}

struct ScrollCase {
  std::vector<std::uint8_t> scans;
  std::string row3;  // list cells 67-75 of row 3
  int selectedRow;   // where "*->" stands
  bool moreAbove;
  bool moreBelow;
  std::string cardCall;
};

// 25 matches in a list of 20 rows.
TEST_F(CheatSheetScreen, DownAndUpScrollPgDnAndPgUpMoveTheSelection) {
  // X0 in slot 0 is never listed, so exactly the 25 QQW1N stations match "W1".
  std::vector<StationRecord> stations = {test::Station("X0", "", "FN42", "", "")};
  for (int n = 1; n <= 25; ++n) {
    stations.push_back(test::Station("QQW1N" + std::to_string(n), "N", "", "42.50 N", "71.25 W"));
  }
  folder.Write(test::kDirectoryFileName, test::FileOf(stations));
  // Reloads the index from the rewritten file so the fixture's directory matches it.
  LoadDirectoryIndex(h.pc, settings.morse, directory.index);

  // Each case starts a fresh sheet at the first match. Ten Downs stop with QQW1N6 on row 3 and
  // nothing more below, since 25 matches in 20 rows leave at most five to scroll past. Twenty
  // PgDns end with QQW1N21 selected on row 22 and QQW1N2 at the top.
  const std::vector<ScrollCase> cases = {
      {{}, "*->QQW1N1", 3, false, true, "QQW1N1  "},
      {{kPgUp}, "*->QQW1N1", 3, false, true, "QQW1N1  "},
      {{kDown}, "*->QQW1N2", 3, true, true, "QQW1N2  "},
      {{kPgDn, kPgDn}, "   QQW1N1", 5, false, true, "QQW1N3  "},
      {std::vector<std::uint8_t>(20, kPgDn), "   QQW1N2", 22, true, true, "QQW1N21 "},
      {std::vector<std::uint8_t>(10, kDown), "*->QQW1N6", 3, true, false, "QQW1N6  "},
      {{kDown, kDown, kDown, kDown, kDown, kUp}, "   QQW1N5", 4, true, true, "QQW1N6  "},
      {{kPgDn, kDown, kDown, kPgUp}, "*->QQW1N2", 3, true, true, "QQW1N2  "},
  };
  for (const ScrollCase& c : cases) {
    // Only the scan keys are queued, so Run always ends in ScriptExhausted and leaves the sheet on
    // screen.
    for (std::uint8_t scan : c.scans) h.script.ExtendedKey(scan);
    EXPECT_THROW(Run("?W1"), ScriptExhausted);
    const std::string label = "after " + std::to_string(c.scans.size()) + " keys, row 3 " + c.row3;
    EXPECT_EQ(h.Text(67, 3, 9), c.row3) << label;
    EXPECT_EQ(h.Text(67, c.selectedRow, 3), "*->") << label;
    EXPECT_EQ(h.Text(70, 2, 8) == "\x1e More \x1e", c.moreAbove) << label;
    EXPECT_EQ(h.Text(70, 23, 8) == "\x1f More \x1f", c.moreBelow) << label;
    EXPECT_EQ(h.Text(34, 4, 8), c.cardCall) << label;
  }
}

}  // namespace
}  // namespace kv::stations
