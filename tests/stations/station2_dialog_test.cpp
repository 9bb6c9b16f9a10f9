/*
 * Tests the station 2 dialog on the StationDialogTest fixture. Run passes station2, the directory
 * and a flag telling whether the lower panel is already blank to SelectStation2. Station2Selection
 * carries whether station 2 is active, whether it came from the directory, its position data and
 * its directory record; tests check all of these along with the box drawn at columns 33 to 53.
 * StartWithQq1eme first sets up a directory station so that later entries can be seen replacing or
 * keeping it. As in the other dialog tests, ScriptExhausted stops a run at a waiting prompt or
 * message.
 */
#include "stations/station2_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script_frontend.h"
#include "stations/grid_square.h"
#include "stations/tracking_box.h"
#include "tests/stations/station_dialog_fixture.h"
#include "tests/support/unprivileged.h"

namespace kv::stations {
namespace {

using platform::headless::ScriptExhausted;

constexpr std::uint8_t kF2 = 60;

struct Station2Dialog : test::StationDialogTest {
  void Run(bool lowerPanelBlanked = false) {
    SelectStation2(h.pc, station2, directory, settings, lowerPanelBlanked);
  }
  // Station 2 as a previous dialog left it: QQ1EME from the directory.
  void StartWithQq1eme() {
    h.script.Type("QQ1EME\r");
    Run();
    // ASSERT returns only from this helper, so a failure here still lets the calling test go on.
    ASSERT_TRUE(station2.active && station2.fromDirectory);
  }
  std::string GridEndingAt51(std::size_t length) const {
    // The grid is right-aligned to end at column 51, so it starts at 52 minus its length.
    return h.Text(52 - static_cast<int>(length), 4, static_cast<int>(length));
  }

  Station2Selection station2;
};

TEST_F(Station2Dialog, ACallFromTheDirectoryBecomesStation2WithItsRecord) {
  const std::string file = File();
  h.script.Type("qq2sky\r");
  Run();

  EXPECT_TRUE(station2.active);
  EXPECT_TRUE(station2.fromDirectory);
  // The directory record's position, 59.33 N and 18.07 E (negative, since west is positive), gives
  // the grid, so the stored grid is not the one shown.
  StationFix expected = MakeStationFix("QQ2SKY", LatLonToGrid(59.33L, -18.07L), {59.33L, -18.07L});
  expected.name = "INGRID";
  EXPECT_EQ(station2.fix, expected);
  EXPECT_EQ(station2.record.name, "INGRID") << "kept without its spaces";
  EXPECT_EQ(station2.record.telephone, directory.buffer.record.telephone);
  // The rest of the directory record is copied along with the name.
  EXPECT_EQ(station2.record.lastRevision, 951108);

  EXPECT_TRUE(Station2BoxOnScreen(h.pc));
  EXPECT_EQ(h.Text(33, 3, 21),
            "\xC9" + std::string(6, '\xCD') + " Stn 2 " + std::string(6, '\xCD') + "\xBB");
  EXPECT_EQ(h.Text(33, 5, 21), "\xC7" + std::string(19, '\xC4') + "\xB6");
  EXPECT_EQ(h.Text(35, 4, 6), "QQ2SKY");
  EXPECT_EQ(GridEndingAt51(6), expected.grid);
  // The name, trimmed to 6 characters, starts at 40 so that it is centred on column 43.
  EXPECT_EQ(h.Text(40, 6, 6), "INGRID") << "centred on column 43";
  EXPECT_EQ(File(), file);
}

TEST_F(Station2Dialog, ShowsItsPromptInTheNewBoxAndClearsTheLowerRows) {
  // Rows 17 to 22 are filled, and only rows 18 to 21 must be blanked.
  FillRows(17, 22, '#');
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(34, 4, 18), "Call, Grid, or Lat");
  EXPECT_EQ(h.Text(34, 6, 19), "(ESC = Cancel Stn2)");
  EXPECT_EQ(h.CharAt(34, 8), 16);
  EXPECT_EQ(h.pc.screen.cursorColumn, 36);
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(h.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(h.Row(17), std::string(80, '#'));
  EXPECT_EQ(h.Row(22), std::string(80, '#'));
}

TEST_F(Station2Dialog, ABlankedLowerPanelIsLeftAlone) {
  FillRows(18, 21, '#');
  h.script.Type("\x1b");
  // Passing true says the lower panel is already blank, so its rows are not touched.
  Run(true);
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(h.Row(row), std::string(80, '#')) << row;
}

TEST_F(Station2Dialog, AGridOnlyRecordGetsItsPositionWrittenBackOnItsFirstLookup) {
  h.script.Type("W1AW\r");
  Run();
  // W1AW's record has only a grid, so its position is the centre of FN31, 41.5 N and 73.0 W, and
  // its six-character grid is computed from that position.
  const LatLon fn31 = *GridToLatLon("FN31");
  EXPECT_EQ(station2.fix.grid, LatLonToGrid(fn31.latitude, fn31.longitude));
  EXPECT_NEAR(static_cast<double>(station2.fix.degrees.latitude), 41.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(station2.fix.degrees.longitude), 73.0, 1e-12);

  std::vector<StationRecord> expected = test::SampleStations();
  // The completed position is written back into sample station 3 as padded text, and every other
  // record stays as it was.
  expected[3].latitude = "41.50 N";
  expected[3].longitude = "73.00 W";
  expected[3] = PaddedStationRecord(expected[3]);
  EXPECT_EQ(File(), test::FileOf(expected));
}

// W1AW has a grid and no position: its lookup completes the record, which a read-only
// directory cannot take. The completed position is used, the file is left alone, and the
// operator is told once.
TEST_F(Station2Dialog, ACompletionThatCannotBeSavedIsUsedAndToldOnce) {
  const std::string file = File();
  // The directory file is made read-only, and the lookups run with file permissions enforced, so
  // the write-back fails.
  testing::MakeReadOnly(folder.Path() / test::kDirectoryFileName);
  testing::RunWithFilePermissions(folder.Path(), [&] {
    h.script.Type("W1AW\r");
    EXPECT_THROW(Run(), ScriptExhausted) << "the notice waits for a key";
    EXPECT_TRUE(h.ScreenContains("KV3_DIR.DAT cannot be written (error 5);"));
    EXPECT_EQ(h.speaker.Spans(), MorseSpans("?"));

    h.script.Type("W1AW\r");
    Run();  // no second notice: the script has no key for one
    // The position completed from the grid is used even though it could not be saved.
    StationFix expected = MakeStationFix("W1AW", "FN31MM", {41.5L, 73.0L});
    expected.name = "HIRAM";
    EXPECT_EQ(station2.fix, expected);
    EXPECT_TRUE(station2.active);
    EXPECT_EQ(File(), file);
  });
}

TEST_F(Station2Dialog, EscCancelsStation2AndRemovesTheBox) {
  StartWithQq1eme();
  // Esc at the prompt cancels station 2 and clears the whole box area, rows 3 to 9.
  h.script.Type("\x1b");
  Run();
  EXPECT_FALSE(station2.active);
  EXPECT_FALSE(Station2BoxOnScreen(h.pc));
  for (int row = 3; row <= 9; ++row) EXPECT_EQ(h.Text(33, row, 21), std::string(21, ' ')) << row;
}

// A position entry makes station 2 active, not from the directory, labelled "Grid:".
struct PositionCase {
  std::string keys;
  std::string grid;
  engine::Real latitude;
  engine::Real longitude;
};

TEST_F(Station2Dialog, GridAndLatitudeEntriesGiveAPosition) {
  // Each case starts from a directory station, so the test also shows fromDirectory being cleared:
  // a four-character grid, a six-character grid, and a latitude followed by a longitude.
  const std::vector<PositionCase> cases = {
      {"fn42\r", "FN42", 42.5L, 71.0L},
      {"JO99AH\r", "JO99AH", GridToLatLon("JO99AH")->latitude, GridToLatLon("JO99AH")->longitude},
      {"-33.9\r-151.2\r", LatLonToGrid(-33.9L, -151.2L), -33.9L, -151.2L},
  };
  for (const PositionCase& c : cases) {
    StartWithQq1eme();
    h.script.Type(c.keys);
    Run();
    EXPECT_TRUE(station2.active) << c.keys;
    EXPECT_FALSE(station2.fromDirectory) << c.keys;
    EXPECT_EQ(station2.fix, MakeStationFix("Grid:", c.grid, {c.latitude, c.longitude})) << c.keys;
    EXPECT_EQ(h.Text(35, 4, 5), "Grid:") << c.keys;
    EXPECT_EQ(GridEndingAt51(c.grid.size()), c.grid) << c.keys;
  }
}

TEST_F(Station2Dialog, TheLongitudePromptStandsInTheBox) {
  // The longitude prompt appears inside the box, one column in from its edge, with the cursor at
  // column 39.
  h.script.Type("42.5\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(34, 4, 17), " Enter Longitude:");
  EXPECT_EQ(h.Text(34, 6, 18), " (Decimal Degrees)");
  EXPECT_EQ(h.Text(34, 7, 13), " (- for East)");
  EXPECT_EQ(h.pc.screen.cursorColumn, 39);
  EXPECT_EQ(h.pc.screen.cursorRow, 8);
}

TEST_F(Station2Dialog, ALatitudeWithALetterIsACallSignAndNotFound) {
  StartWithQq1eme();
  const Station2Selection before = station2;
  settings.audioAlertsOn = true;
  // Because of the letter, the entry is not a number, so it is looked up as a call, fails with
  // Morse "NF", and leaves station 2 unchanged.
  h.script.Type("42.5N\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(34, 6, 10), " 42.5N is ");
  EXPECT_EQ(h.Text(34, 7, 18), " NOT IN DIR FILE !");
  EXPECT_EQ(h.Text(34, 8, 15), " Press <Esc>...");
  EXPECT_EQ(h.speaker.Spans(), MorseSpans("NF"));
  EXPECT_EQ(station2.fix, before.fix);
}

TEST_F(Station2Dialog, ASpecialEntryLeavesStation2AsItWas) {
  StartWithQq1eme();
  const Station2Selection before = station2;
  // Not found, Esc back to the prompt, then the cheat sheet and Esc out of it.
  h.script.Type("42.5N\r\x1b?QQ\r\x1b");
  Run();
  EXPECT_EQ(station2.fix, before.fix);
  EXPECT_TRUE(station2.active);
  EXPECT_TRUE(station2.fromDirectory);
  // The directory record is kept along with the position data.
  EXPECT_EQ(station2.record, before.record);
  EXPECT_EQ(h.Text(35, 4, 6), "QQ1EME");
  EXPECT_EQ(h.Text(34, 6, 19).find("ESC"), std::string::npos) << "the prompt is gone";
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Station2Dialog, ASpecialEntryWithoutStation2LeavesItInactive) {
  // With no station 2 before, the special entry draws no box and leaves station 2 inactive.
  h.script.Type("?\r\x1b");
  Run();
  EXPECT_FALSE(station2.active);
  EXPECT_FALSE(station2.fromDirectory);
  EXPECT_FALSE(Station2BoxOnScreen(h.pc));
}

TEST_F(Station2Dialog, ADirectoryThatCannotBeOpenedLeavesTheNextKeyToThePrompt) {
  settings.audioAlertsOn = true;
  RemoveDirectoryFile();
  h.script.Type("QQ2SKY\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Text(36, 6, 14), "Unable to open");
  EXPECT_EQ(h.Text(36, 7, 13), "KV3_DIR.DAT !");
  EXPECT_EQ(h.Text(36, 8, 14), "Press <Esc>...");
  EXPECT_EQ(h.speaker.Spans(), MorseSpans("?"));

  // The key that ends the message is the first key of the new entry.
  h.script.Type("QQ2SKY\rFN42\r");
  Run();
  EXPECT_EQ(station2.fix.grid, "FN42");
  EXPECT_TRUE(station2.active);

  // This time Esc ends the message, and as the first key of the prompt it also cancels station 2.
  h.script.Type("QQ2SKY\r\x1b");
  Run();
  EXPECT_FALSE(station2.active) << "Esc as that key cancels station 2";
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Station2Dialog, TheCheatSheetTypesTheChosenCallIntoTheNextDialog) {
  // Enter's own keys close the list: the script needs no Esc.
  h.script.Type("?W1\r\r");
  Run();
  // Choosing from the list does not set station 2 itself; it leaves keys waiting for the main
  // loop.
  EXPECT_FALSE(station2.active);
  // The main loop reads F2 and opens the dialog again, which finds the call typed in.
  EXPECT_EQ(h.pc.ReadKey(), 0);
  EXPECT_EQ(h.pc.ReadKey(), kF2);
  // The rerun dialog reads the call that was left waiting, finds it, and makes it station 2.
  Run();
  EXPECT_TRUE(station2.active);
  EXPECT_TRUE(station2.fromDirectory);
  EXPECT_EQ(station2.fix.call, "W1AW");
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Station2Dialog, ShiftF1OpensTheF2Help) {
  // This is the same extended code the station 1 test names kShiftF1; here it gives the topic
  // "F2".
  h.script.ExtendedKey(84);
  h.script.Type("\x1b");
  Run();
  EXPECT_EQ(helpTopics, std::vector<std::string>{"F2"});
}

}  // namespace
}  // namespace kv::stations
