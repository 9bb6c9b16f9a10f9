/*
 * Tests the station 1 dialog on the StationDialogTest fixture, which supplies the scripted machine
 * h, the directory and its file, settings, help topics and Morse helpers. Each test queues keys
 * and calls Run, which passes station1, the home station used as the default, and the directory to
 * SelectStation1. ScriptExhausted stops a run where the dialog waits for a key, so messages and
 * prompts can be read from the screen. The checks cover the resulting station, the box at rows 4
 * to 8, the speaker's Morse output, and whether the directory file changed.
 */
#include "stations/station1_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/numeric.h"
#include "platform/headless/script_frontend.h"
#include "stations/grid_square.h"
#include "tests/stations/station_dialog_fixture.h"

namespace kv::stations {
namespace {

using platform::headless::ScriptExhausted;

constexpr std::uint8_t kWhite = 0x0f;
constexpr std::uint8_t kShiftF1 = 84;

struct Station1Dialog : test::StationDialogTest {
  // station1 starts as QQ7OLD, so a test can tell whether the dialog replaced it; home is what Esc
  // brings back.
  Station1Dialog() {
    home = MakeStationFix("QQ0HOME", "FN20AA", {40.0L, 75.0L});
    station1 = MakeStationFix("QQ7OLD", "JN18EU", {48.86L, -2.35L});
  }
  void Run() { SelectStation1(h.pc, station1, home, directory, settings); }
  // The call at column 4 and the grid ending at column 28 of row 4.
  std::string CallShown() const { return h.Text(4, 4, 12); }
  // The grid is right-aligned to end at column 28, so it starts at 29 minus its length; a
  // 6-character grid starts at 23.
  std::string GridEndingAt28(std::size_t length) const {
    return h.Text(29 - static_cast<int>(length), 4, static_cast<int>(length));
  }

  StationFix home;
  StationFix station1;
};

TEST_F(Station1Dialog, ACallFromTheDirectoryTakesItsStoredPosition) {
  const std::string file = File();
  h.script.Type("qq1eme\r");
  Run();

  // The stored Grid says AA00: the grid shown follows from 42.50 N 71.25 W instead.
  EXPECT_EQ(station1, MakeStationFix("QQ1EME", "FN42JM", {42.5L, 71.25L}));
  // The radians follow exactly from the degrees, with no separate rounding.
  EXPECT_EQ(station1.radians.latitude, engine::DegToRad(42.5L));
  EXPECT_EQ(CallShown(), "QQ1EME      ");
  EXPECT_EQ(GridEndingAt28(6), "FN42JM");
  EXPECT_EQ(h.AttrAt(4, 4), kWhite);
  EXPECT_EQ(h.AttrAt(28, 4), kWhite);
  EXPECT_EQ(h.Text(7, 6, 19), "AZ               EL");
  EXPECT_EQ(h.Text(7, 7, 19), "::               ::");
  EXPECT_EQ(h.Text(3, 8, 2), "  ") << "the entry marker is gone";
  EXPECT_EQ(File(), file) << "a complete record is only read";
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Station1Dialog, ShowsItsPromptInTheStation1Box) {
  // Row 21 is filled first to show that the dialog blanks it.
  FillRows(21, 21, '#');
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(3, 4, 25), "  Call, Grid, or Latitude");
  EXPECT_EQ(h.Text(3, 6, 23), "    (ESC = Default Stn)");
  EXPECT_EQ(h.CharAt(3, 8), 16);
  EXPECT_EQ(h.Text(10, 5, 15), std::string(15, '\xC4'));
  EXPECT_EQ(h.Row(21), std::string(80, ' '));
  // The cursor waits at column 5 of row 8, just past the entry marker at column 3.
  EXPECT_EQ(h.pc.screen.cursorColumn, 5);
  EXPECT_EQ(h.pc.screen.cursorRow, 8);
}

TEST_F(Station1Dialog, ACallNotInTheDirectoryIsReportedAndTheStationKept) {
  settings.audioAlertsOn = true;
  h.script.Type("QQ9XX\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(4, 6, 8), "QQ9XX is");
  EXPECT_EQ(h.Text(4, 7, 17), "NOT IN DIR FILE !");
  EXPECT_EQ(h.Text(4, 8, 14), "Press <ESC>...");
  // With audio alerts on, the failed lookup sounds "NF" in Morse.
  EXPECT_EQ(h.speaker.Spans(), MorseSpans("NF"));
  EXPECT_EQ(station1, MakeStationFix("QQ7OLD", "JN18EU", {48.86L, -2.35L}));
}

TEST_F(Station1Dialog, EscRestoresTheDefaultEvenAfterAFailedLookup) {
  const std::string file = File();
  // Keys other than Esc leave the message standing; Esc brings the prompt back.
  h.script.Type("QQ9XX\rx");
  // An extended key also leaves the message standing; the first Esc returns to the prompt and the
  // second restores home.
  h.script.ExtendedKey(59);
  h.script.Type("\x1b\x1b");
  Run();
  EXPECT_EQ(station1, home);
  EXPECT_EQ(CallShown(), "QQ0HOME     ");
  EXPECT_EQ(GridEndingAt28(6), "FN20AA");
  // The fixture's settings leave audio alerts off, so even the failed lookup is silent.
  EXPECT_TRUE(h.speaker.Spans().empty()) << "audio alerts are off";
  EXPECT_EQ(File(), file);
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Station1Dialog, ADirectoryThatCannotBeOpenedIsReported) {
  settings.audioAlertsOn = true;
  RemoveDirectoryFile();
  h.script.Type("QQ1EME\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(5, 6, 14), "Unable to open");
  EXPECT_EQ(h.Text(5, 7, 18), "KV3_DIR.DAT file !");
  EXPECT_EQ(h.Text(5, 8, 14), "Press <Esc>...");
  EXPECT_EQ(h.speaker.Spans(), MorseSpans("?"));
}

TEST_F(Station1Dialog, EscAfterTheOpenErrorBringsThePromptBack) {
  // Without a directory file, only call lookups fail; grid and latitude entries still work.
  RemoveDirectoryFile();
  // Other keys leave the message standing; after Esc a grid needs no directory.
  h.script.Type(
      "QQ1EME\rx\x1b"
      "FN42\r");
  Run();
  EXPECT_EQ(station1.grid, "FN42");
  EXPECT_TRUE(h.script.Finished());
  EXPECT_FALSE(folder.Exists(test::kDirectoryFileName));
}

TEST_F(Station1Dialog, AGridSquareGivesItsCentre) {
  // A four-character grid gives its centre, with west longitude positive; the call becomes the
  // label "Grid Square:".
  h.script.Type("fn42\r");
  Run();
  EXPECT_EQ(station1, MakeStationFix("Grid Square:", "FN42", {42.5L, 71.0L}));
  EXPECT_EQ(CallShown(), "Grid Square:");
  EXPECT_EQ(GridEndingAt28(4), "FN42");
  EXPECT_EQ(h.Text(7, 6, 19), "AZ               EL");
}

TEST_F(Station1Dialog, ALatitudeThenALongitudeOnAPlainLine) {
  // An entry of only a number is taken as a latitude, and the dialog asks for a longitude with a
  // visible cursor.
  h.script.Type("42.5\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(4, 4, 16), "Enter Longitude:");
  EXPECT_EQ(h.Text(4, 6, 17), "(Decimal Degrees)");
  EXPECT_EQ(h.Text(4, 7, 12), "(- for East)");
  EXPECT_EQ(h.pc.screen.cursorColumn, 9);
  EXPECT_EQ(h.pc.screen.cursorRow, 8);
  EXPECT_FALSE(h.pc.screen.cursorShape.Hidden());

  // The script restarts the dialog: latitude 42.5, then "-18.0x", where backspace removes the x
  // and 7 completes -18.07, an east longitude.
  h.script.Type("42.5\r-18.0x\b7\r");
  Run();
  EXPECT_EQ(station1,
            MakeStationFix("Grid Square:", LatLonToGrid(42.5L, -18.07L), {42.5L, -18.07L}));
  EXPECT_EQ(h.Text(4, 4, 12), "Grid Square:");
  EXPECT_TRUE(h.pc.screen.cursorShape.Hidden());
}

// Each entry goes back to the prompt without a message; "?" then ends the dialog, so the
// station must still be the one from before.
TEST_F(Station1Dialog, APositionThatIsNoNumberBringsThePromptBack) {
  // Each entry is broken in its own way: two points, a comma, a letter or a space in the
  // longitude, an empty longitude, or a lone minus.
  const std::vector<std::string> bad = {"4.2.5\r",  "42,5\r", "42.5\r71W\r",
                                        "42.5\r\r", "-\r",    "42.5\r7 1\r"};
  for (const std::string& keys : bad) {
    h.script.Type(keys + "?\r");
    Run();
    EXPECT_EQ(station1, MakeStationFix("QQ7OLD", "JN18EU", {48.86L, -2.35L})) << keys;
    EXPECT_TRUE(h.script.Finished()) << keys;
  }
}

TEST_F(Station1Dialog, ASpecialEntryLeavesTheStationAndRedrawsTheBox) {
  // An entry starting with "?" changes no station and redraws the box without the Esc line.
  h.script.Type("?W1\r");
  Run();
  EXPECT_EQ(station1, MakeStationFix("QQ7OLD", "JN18EU", {48.86L, -2.35L}));
  EXPECT_EQ(CallShown(), "QQ7OLD      ");
  EXPECT_EQ(h.Text(3, 6, 23).find("ESC"), std::string::npos);
}

TEST_F(Station1Dialog, ShiftF1OpensTheF1Help) {
  // Shift+F1 inside the dialog calls the help callback with the topic "F1".
  h.script.ExtendedKey(kShiftF1);
  h.script.Type("\x1b");
  Run();
  EXPECT_EQ(helpTopics, std::vector<std::string>{"F1"});
}

}  // namespace
}  // namespace kv::stations
