/*
 * Checks the directory maintenance form run by MaintainDirectory. A test queues a call and Enter,
 * the edit keys, Esc to end the form's edit and the answer to the write question, and Run plays
 * them on the headless machine. The directory file and index are then compared with the sample
 * stations, where the edited record is passed through Stamped the way the form writes it. The
 * cases cover the layout, modifying, renaming, deleting and reusing a slot, adding, declining,
 * filling a grid from a position and the reverse, Esc in a field, an absent file, a write that
 * fails, and the RevisionStamp format.
 */
#include "stations/directory_maintenance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "tests/stations/station_dialog_fixture.h"
#include "tests/support/file_size_limit.h"

namespace kv::stations {
namespace {

using platform::headless::ScriptExhausted;
using test::FileOf;
using test::SampleStations;
namespace key = platform::key;
namespace scan = platform::scan;

// The RevisionStamp value for the fixture's clock, in the same two-digit year, month and day form
// checked at the end of the file.
constexpr std::int32_t kToday = 240315;

// A record as the form writes it today: stamped and padded.
StationRecord Stamped(StationRecord record) {
  // The stamp is set before padding, so the padded record carries it as the form writes it.
  record.lastRevision = kToday;
  return PaddedStationRecord(record);
}

class Maintenance : public test::StationDialogTest {
 protected:
  Maintenance() {
    // The clock makes every stamp equal kToday; audio alerts are turned on so the absent-file test
    // hears the Morse question mark.
    h.clock.Set({2024, 3, 15, 5, 10, 0, 0, 0});
    settings.audioAlertsOn = true;
  }
  void Run() { MaintainDirectory(h.pc, directory, settings); }
  // Types a call to work on, the keys of the edit, and what ends the form.
  void Script(const std::string& call, const std::function<void()>& edit) {
    // The form opens on the call field, so the typed call and Enter select or start the record.
    h.script.Type(call + "\r");
    edit();
    // Closing Esc after the edit, which leaves the form back at the call prompt.
    h.script.Key(key::kEsc);
  }
  // The sample, with record n as the form leaves it: stamped and padded.
  static std::string SampleWith(std::size_t n, const StationRecord& record) {
    // Starts from the full sample so every other record must come out unchanged byte for byte.
    std::vector<StationRecord> records = SampleStations();
    records[n] = Stamped(record);
    return FileOf(records);
  }
};

TEST_F(Maintenance, TheFormAndItsFirstMessage) {
  // Shift-F1 records the help topic; with no further keys, Run stops at the first wait and the
  // presented frame can be checked.
  h.script.ExtendedKey(scan::kShiftF1);
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(h.Shown(29, 1, 23), " MAINTAIN KV DIRECTORY ");
  EXPECT_EQ(h.script.Presented().Char(1, 1), 201);
  EXPECT_EQ(h.script.Presented().Char(3, 4), 218);
  EXPECT_EQ(h.script.Presented().Char(33, 22), 217);
  const std::vector<std::pair<int, std::string>> labels = {
      {5, " Call......:"},  {7, " Name......:"},  {9, " Grid......:"},  {11, " Latitude..:"},
      {13, " Longitude.:"}, {15, " Tel. #....:"}, {17, " Equipment.:"}, {20, " Last Rev..:"}};
  for (const auto& [row, label] : labels) EXPECT_EQ(h.Shown(4, row, 12), label) << row;
  EXPECT_EQ(h.Shown(49, 9, 16), " Message / Info ");
  EXPECT_EQ(h.Shown(38, 10, 31), "Enter callsign of station to be");
  EXPECT_EQ(h.Shown(38, 11, 28), "added, deleted, or modified.");
  EXPECT_EQ(h.Shown(38, 14, 14), "<Esc> to QUIT!");
  EXPECT_EQ(h.script.Presented().Attr(17, 5), 0x70);   // the call's field
  EXPECT_EQ(h.script.Presented().Attr(78, 10), 0x08);  // the message box's shadow
  EXPECT_EQ(helpTopics, std::vector<std::string>{"MODIFY KV DIRECTORY"});
}

TEST_F(Maintenance, ModifyShowsTheRecordAndWritesTheChangeStamped) {
  // Down moves to the name field, and "bob" is stored as "BOB". 'x' is not an answer to the
  // question, so 'Y' confirms the write. The cursor ends hidden.
  Script("qq1eme", [&] {
    h.script.ExtendedKey(scan::kDown);
    h.script.Type("bob\r");
    h.script.Key(key::kEsc);
    h.script.Type("xY");
  });
  Run();
  EXPECT_TRUE(h.script.Finished());
  StationRecord changed = SampleStations()[1];
  changed.name = "BOB";
  EXPECT_EQ(File(), SampleWith(1, changed));
  EXPECT_TRUE(h.pc.screen.cursorShape.Hidden());
}

TEST_F(Maintenance, TheModifyScreenAndTheConfirmBox) {
  // Esc at the first field leads straight to the question, where the script runs out. The
  // on-screen stamp is already today's, but the file is untouched.
  Script("qq2sky", [&] { h.script.Key(key::kEsc); });
  EXPECT_THROW(Run(), ScriptExhausted);  // stopped at the question
  EXPECT_EQ(h.Shown(38, 10, 13), "Modify Entry.");
  EXPECT_EQ(h.Shown(38, 11, 20), "\x18\x19 to move up / down");
  EXPECT_EQ(h.Shown(38, 13, 27), "<Del> to remove this entry.");
  EXPECT_EQ(h.Shown(17, 5, 13), "QQ2SKY       ");
  EXPECT_EQ(h.Shown(17, 7, 12), "  INGRID    ");
  EXPECT_EQ(h.Shown(17, 11, 8), "59.33 N ");
  EXPECT_EQ(h.Shown(17, 20, 8), "[240315]");  // stamped before the question
  EXPECT_EQ(
      h.Shown(38, 4, 29),
      "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD Confirm \xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(h.Shown(39, 5, 26), " Write to DIR file ? [Y/N]");
  EXPECT_EQ(File(), FileOf(SampleStations()));
}

TEST_F(Maintenance, RenamingMovesTheIndexEntry) {
  // Typing in the call field replaces the call. The index slot is renamed in place, so the old
  // call is no longer found and the new one is.
  Script("kw1x", [&] {
    h.script.Type("kw2x\r");
    h.script.Key(key::kEsc);
    h.script.Type("y");
  });
  Run();
  StationRecord renamed = SampleStations()[5];
  renamed.call = "KW2X";
  EXPECT_EQ(File(), SampleWith(5, renamed));
  EXPECT_EQ(directory.index[5], "KW2X");
  EXPECT_EQ(FindStation(directory, "KW1X"), kStationNotFound);
  EXPECT_EQ(FindStation(directory, "KW2X"), kStationFound);
}

TEST_F(Maintenance, DeleteFreesTheSlotAndTheNextAddTakesIt) {
  Script("w1zero", [&] {
    // Del asks the same question, and "y" marks the record deleted in place. The slot then counts
    // as free, so the next added call takes slot 0.
    h.script.ExtendedKey(scan::kDel);
    h.script.Type("y");
  });
  Run();
  std::vector<StationRecord> records = SampleStations();
  records[0] = Stamped(records[0]);
  records[0].call = "DELETED   ";  // ten characters, as the delete writes it
  EXPECT_EQ(File(), FileOf(records));
  EXPECT_EQ(directory.index[0], "DELETED");

  Script("qq5new", [&] {
    h.script.ExtendedKey(scan::kDown);
    h.script.ExtendedKey(scan::kDown);
    // Entering only the grid fills latitude and longitude with the values for FN42.
    h.script.Type("fn42\r");
    h.script.Key(key::kEsc);
    h.script.Type("y");
  });
  Run();
  StationRecord added;
  added.call = "QQ5NEW";
  added.grid = "FN42";
  added.latitude = "42.50 N";
  added.longitude = "71.00 W";
  records[0] = Stamped(added);
  EXPECT_EQ(File(), FileOf(records));
  EXPECT_EQ(directory.index[0], "QQ5NEW");
}

TEST_F(Maintenance, AnAddedStationTakesTheFreeSlot) {
  // The sample's slot 4 is free, so the new call lands there instead of at the end.
  Script("qq5new", [&] {
    h.script.Key(key::kEsc);
    h.script.Type("Y");
  });
  Run();
  StationRecord added;
  added.call = "QQ5NEW";
  EXPECT_EQ(File(), SampleWith(4, added));
  EXPECT_EQ(directory.index[4], "QQ5NEW");
}

TEST_F(Maintenance, NoToEitherQuestionDiscardsEverything) {
  // Both "n" after an edit and "N" after Del leave the file and index untouched.
  Script("qq1eme", [&] {
    h.script.Type("qq9\r");
    h.script.Key(key::kEsc);
    h.script.Type("n");
  });
  Script("qq1eme", [&] {
    h.script.ExtendedKey(scan::kDel);
    h.script.Type("N");
  });
  Run();
  Run();
  EXPECT_EQ(File(), FileOf(SampleStations()));
  EXPECT_EQ(directory.index[1], "QQ1EME");
}

TEST_F(Maintenance, APositionFillsTheGridAndAGridThePosition) {
  Script("kw1x", [&] {
    // Three Downs reach the latitude field. The values are kept as typed but upper-cased, and the
    // grid is filled as FN42JM.
    for (int i = 0; i < 3; ++i) h.script.ExtendedKey(scan::kDown);
    h.script.Type("42.5n\r");
    h.script.ExtendedKey(scan::kDown);
    h.script.Type("71.25w\r");
    h.script.Key(key::kEsc);
    h.script.Type("y");
  });
  Run();
  StationRecord changed = SampleStations()[5];
  changed.latitude = "42.5N";
  changed.longitude = "71.25W";
  changed.grid = "FN42JM";
  EXPECT_EQ(File(), SampleWith(5, changed));
}

TEST_F(Maintenance, EscInAFieldBlanksItAndInTheCallFreesTheSlot) {
  // Esc after "j" blanks the grid and ends the edit. In the second form, Esc in the call field
  // turns the call into DELETED, which frees slot 5 just as Del does.
  Script("w1zero", [&] {
    h.script.ExtendedKey(scan::kDown);
    h.script.ExtendedKey(scan::kDown);
    h.script.Type("j");
    h.script.Key(key::kEsc);  // ends the grid's edit and the form's edit: the question
    h.script.Type("y");
  });
  Script("kw1x", [&] {
    h.script.Type("q");
    h.script.Key(key::kEsc);
    h.script.Type("y");
  });
  Run();
  Run();
  std::vector<StationRecord> records = SampleStations();
  records[0].grid = "";
  records[0] = Stamped(records[0]);
  records[5].call = "DELETED";
  records[5] = Stamped(records[5]);
  EXPECT_EQ(File(), FileOf(records));
  EXPECT_EQ(directory.index[5], "DELETED");
}

TEST_F(Maintenance, AMissingFileClosesTheFormAfterItsMessage) {
  // With no file, the form shows its message, sounds a Morse question mark and closes. The
  // remaining keys are consumed and the script finishes.
  RemoveDirectoryFile();
  h.script.Type("w1aw\rx");
  h.script.Key(key::kEsc);
  Run();
  EXPECT_TRUE(h.script.Finished());
  EXPECT_FALSE(h.speaker.Spans().empty());
  EXPECT_EQ(h.speaker.Spans().front().ms, settings.morse.unitMs);  // "?" starts with a dot
  EXPECT_EQ(h.Shown(38, 12, 36), "is Missing!    Directory maintenance");
  EXPECT_EQ(h.Shown(38, 13, 38), "functions are therefore not available.");
}

TEST_F(Maintenance, AWriteTheFileWillNotTakeIsReportedAndChangesNothing) {
  std::vector<StationRecord> full = SampleStations();
  // Removing slot 4 leaves no free slot, so an add must append and make the file longer.
  full.erase(full.begin() + 4);  // no free slot: an add appends
  folder.Write(test::kDirectoryFileName, FileOf(full));
  LoadDirectoryIndex(h.pc, settings.morse, directory.index);
  const DirectoryIndex index = directory.index;
  h.script.Type("qq5new\r");
  h.script.Key(key::kEsc);
  h.script.Type("y");
  {
    // The limit is only a little above the current size, so the appended record cannot be written.
    // The error report waits for Esc, and neither the file nor the index changes.
    const testing::FileSizeLimit limit(FileOf(full).size() + 40);
    EXPECT_THROW(Run(), ScriptExhausted);  // stopped at the Esc the report waits for
  }
  EXPECT_EQ(h.Shown(38, 10, 8), "ERROR!!!");
  EXPECT_EQ(h.Shown(38, 11, 28), "KV3_DIR.DAT was not changed:");
  EXPECT_EQ(h.Shown(38, 12, 14), "File too large");
  EXPECT_EQ(File(), FileOf(full));
  EXPECT_EQ(directory.index, index);
}

TEST(RevisionStamp, TwoDigitYearMonthAndDay) {
  // The stamp is an integer, so year 2000 loses its leading zeros: January 5 gives 105.
  EXPECT_EQ(RevisionStamp({1993, 1, 25, 1, 0, 0, 0, 0}), 930125);
  EXPECT_EQ(RevisionStamp({2000, 1, 5, 3, 0, 0, 0, 0}), 105);
  EXPECT_EQ(RevisionStamp({2024, 12, 31, 2, 0, 0, 0, 0}), 241231);
}

}  // namespace
}  // namespace kv::stations
