/*
 * Tests the station 2 information box. Choose sets station2 by running SelectStation2 with queued
 * keys, and Show calls ShowStation2Info, which draws a box from column 48 of row 1 to column 80 of
 * row 12 and waits for Esc. Directory details appear only when station 2 is active and came from
 * the directory; otherwise the box shows a notice to select station 2 first. On Esc, the screen
 * contents, the text attribute and the window are all restored.
 */
#include "stations/station2_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script_frontend.h"
#include "stations/station2_dialog.h"
#include "tests/stations/station_dialog_fixture.h"

namespace kv::stations {
namespace {

using platform::headless::ScriptExhausted;

constexpr std::uint8_t kShiftF1 = 84;

struct Station2Info : test::StationDialogTest {
  void Choose(const std::string& keys) {
    h.script.Type(keys);
    SelectStation2(h.pc, station2, directory, settings, false);
  }
  void Show() { ShowStation2Info(h.pc, station2, settings); }
  // A row of the box's inside, columns 49 to 79.
  std::string Inside(int row) const { return h.Text(49, row + 1, 31); }

  Station2Selection station2;
};

TEST_F(Station2Info, ShowsTheDirectoryEntryOfAStationFromTheDirectory) {
  Choose("QQ2SKY\r");
  EXPECT_THROW(Show(), ScriptExhausted);
  EXPECT_NE(h.Text(48, 1, 33).find("Info on QQ2SKY"), std::string::npos);
  EXPECT_EQ(h.CharAt(48, 1), 201);
  EXPECT_EQ(h.CharAt(80, 12), 188);
  EXPECT_EQ(Inside(1), "First Name.....: INGRID        ");
  EXPECT_EQ(Inside(2), "Grid Square....: JO99AH        ");
  EXPECT_EQ(Inside(3), "        Lat....: 59.33 N       ");
  // The stored negative longitude is shown as east.
  EXPECT_EQ(Inside(4), "        Lon....: 18.07 E       ");
  EXPECT_EQ(Inside(5), "Telephone #....: 555-0100      ");
  EXPECT_EQ(Inside(6), "Equipment......: 4X17EL 1KW    ");
  EXPECT_EQ(Inside(7), std::string(31, ' '));
  EXPECT_EQ(Inside(8), "Revision Date -> [951108]      ");
  EXPECT_NE(Inside(10).find("<Esc> to exit"), std::string::npos);
}

TEST_F(Station2Info, StillNamesStation2AfterAnotherLookup) {
  Choose("QQ2SKY\r");
  // This lookup replaces the directory's buffer, yet the box still names the station from station
  // 2's own record.
  ASSERT_EQ(FindStation(directory, "QQ1EME"), kStationFound);
  EXPECT_THROW(Show(), ScriptExhausted);
  EXPECT_NE(h.Text(48, 1, 33).find("Info on QQ2SKY"), std::string::npos);
}

TEST_F(Station2Info, EscRestoresTheScreenColourAndWindowOtherKeysAreIgnored) {
  Choose("QQ2SKY\r");
  // A window and a colour are set first so the test can check that Show puts them back.
  h.pc.console.Window(3, 3, 30, 20);
  h.pc.console.SetTextAttr(0x1e);
  const platform::ScreenBytes before = h.pc.screen.cells;
  h.script.Type("xq\r");
  h.script.ExtendedKey(59);
  // Keys other than Esc are ignored, except Shift+F1, which opens the help for the tracking topic.
  h.script.ExtendedKey(kShiftF1);
  h.script.Type("\x1b");
  Show();
  EXPECT_EQ(h.pc.screen.cells, before);
  EXPECT_EQ(h.pc.console.TextAttr(), 0x1e);
  EXPECT_EQ(h.pc.console.Window(), (platform::WindowRect{3, 3, 30, 20}));
  EXPECT_EQ(helpTopics, std::vector<std::string>{"F9 (Realtime Tracking)"});
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Station2Info, NothingToShowUnlessStation2IsTrackedFromTheDirectory) {
  // Each station 2 after a directory hit on QQ2SKY, except the first, never chosen.
  struct Case {
    std::string keys;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"", "never chosen"},
      {"FN42\r", "a grid station"},
      {"42.5\r-71\r", "a position"},
      {"\x1b", "cancelled, its record still kept"},
  };
  for (const Case& c : cases) {
    // Station 2 is reset for each case so the never-chosen case starts empty.
    station2 = {};
    if (!c.keys.empty()) {
      Choose("QQ2SKY\r");
      // The second choice replaces the directory station with a grid, a position, or a cancel.
      Choose(c.keys);
    }
    EXPECT_THROW(Show(), ScriptExhausted) << c.label;
    EXPECT_EQ(h.Text(48, 1, 33), "\xC9" + std::string(31, '\xCD') + "\xBB") << c.label;
    EXPECT_NE(Inside(3).find("N/A.  Must select"), std::string::npos) << c.label;
    EXPECT_NE(Inside(4).find("Stn2 (F2) first"), std::string::npos) << c.label;
    EXPECT_NE(Inside(6).find("Press <Esc>"), std::string::npos) << c.label;
    EXPECT_EQ(Inside(1).find("First Name"), std::string::npos) << c.label;
  }
}

}  // namespace
}  // namespace kv::stations
