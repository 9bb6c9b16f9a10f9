/*
 * Exercises the station directory on a real file in a temporary folder, driven by a headless
 * machine. The tests cover loading the call index, lookup by call, completing a missing grid or
 * position and writing it back, and adding, deleting and rewriting records along with how each can
 * fail. Load writes the file and then builds the index, which every later call relies on.
 * FindStation fills the buffer with the record and its slot, and RewriteCurrentRecord writes to
 * that slot. Files are built from encoded records, so expected contents are compared byte for
 * byte.
 */
#include "stations/directory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/headless/headless_machine.h"
#include "platform/program_exit.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace kv::stations {
namespace {

using platform::headless::HeadlessMachine;
using testing::FileSizeLimit;
using Status = DirectoryChange::Status;

const std::string kFile = "KV3_DIR.DAT";

// Fixed telephone, equipment and revision values mean two stations differ only in the fields
// given. Padding makes a record compare equal to one decoded from the file.
StationRecord Station(const std::string& call, const std::string& grid = "",
                      const std::string& latitude = "", const std::string& longitude = "",
                      const std::string& name = "") {
  StationRecord record;
  record.call = call;
  record.name = name;
  record.grid = grid;
  record.latitude = latitude;
  record.longitude = longitude;
  record.telephone = "555-0100";
  record.equipment = "4X17EL";
  record.lastRevision = 930125;
  return PaddedStationRecord(record);
}

std::string Bytes(const StationRecord& record) {
  const StationRecordBytes bytes = EncodeStationRecord(record);
  return {bytes.begin(), bytes.end()};
}

std::string FileOf(const std::vector<StationRecord>& records) {
  std::string file;
  for (const StationRecord& record : records) file += Bytes(record);
  return file;
}

// Gives the bytes of slot n. On a file that has shrunk, substr returns fewer bytes or throws past
// the end.
std::string RecordAt(const std::string& file, std::size_t n) {
  return file.substr(n * kStationRecordSize, kStationRecordSize);
}

// A station folder with a directory file, the machine and the program's directory state.
struct Directory : ::testing::Test {
  // The file is written before indexing, so calling Load again in a loop replaces the previous
  // case's file.
  void Load(const std::string& file) {
    folder.Write(kFile, file);
    LoadDirectoryIndex(h.pc, morse, directory.index);
  }
  std::string File() const { return folder.Read(kFile); }

  testing::TempFolder folder;
  HeadlessMachine h;
  screen::MorseTiming morse;
  StationDirectory directory;
};

TEST_F(Directory, LoadIndexesCallsWithoutSpacesAndClearsEverythingElse) {
  // Filling every slot with "OLD" first shows that Load clears slots beyond the file's records.
  directory.index.fill("OLD");
  // Spaces inside and after a call are dropped while case is kept. A freed record's padded
  // "DELETED   " is indexed as "DELETED".
  Load(FileOf({Station("QQ2 AB"), Station("qq3cd"), Station("DELETED   ")}));
  EXPECT_EQ(directory.index[0], "QQ2AB");
  EXPECT_EQ(directory.index[1], "qq3cd");
  EXPECT_EQ(directory.index[2], "DELETED");
  EXPECT_EQ(directory.index[3], "");
  EXPECT_EQ(directory.index[2000], "");
}

TEST_F(Directory, AMissingFileShowsTheNoticeAndEndsTheProgram) {
  // This key answers the notice, and Finished below confirms the notice waited for it before the
  // program ended with code 503.
  h.script.Key('x');
  try {
    LoadDirectoryIndex(h.pc, morse, directory.index);
    FAIL() << "the program should end";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 503);
  }
  EXPECT_EQ(h.Text(29, 11, 22), "KV3_DIR.DAT not found!");
  EXPECT_EQ(h.Text(27, 13, 28), "Press any key to continue...");
  EXPECT_EQ(h.AttrAt(29, 11), 0x0f);
  EXPECT_EQ(h.Row(1), std::string(80, ' '));
  // A second machine plays the same Morse "?" so the speaker output is compared to it rather than
  // to spelled-out tone lengths.
  HeadlessMachine reference;
  screen::MorseWord(reference.pc, morse, "?");
  EXPECT_EQ(h.speaker.Spans(), reference.speaker.Spans());
  EXPECT_TRUE(h.script.Finished());
}

TEST_F(Directory, FindsByCallWithoutSpacesCaseSensitiveLowerRecordFirst) {
  Load(FileOf({Station("QQ2 AB", "FN42", "42.50 N", "71.00 W"), Station("qq3cd"),
               Station("QQ4EF", "", "", "", "FIRST"), Station("QQ4EF", "", "", "", "SECOND")}));
  struct Case {
    std::string call;
    int result;
    int slot;
  };
  // The query is compared as typed against calls without spaces, so "QQ2 AB" misses. Matching is
  // case sensitive, and of the two QQ4EF records the lower slot, 2, wins.
  const std::vector<Case> cases = {
      {"QQ2AB", kStationFound, 0},     {"QQ2 AB", kStationNotFound, -1},
      {"QQ3CD", kStationNotFound, -1}, {"qq3cd", kStationFound, 1},
      {"QQ4EF", kStationFound, 2},     {"QQ9ZZ", kStationNotFound, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Both values are reset before each lookup so that a miss can be seen to leave the record
    // unchanged and the slot at -1.
    directory.buffer.record = Station("UNTOUCHED");
    directory.buffer.currentSlot = -1;
    EXPECT_EQ(FindStation(directory, c.call), c.result);
    EXPECT_EQ(directory.buffer.currentSlot, c.slot);
    if (c.result == kStationFound) {
      // A found record equals the bytes at its slot in the file, so the lookup reads the record
      // from disk and not from the index.
      EXPECT_EQ(Bytes(directory.buffer.record), RecordAt(File(), c.slot));
    } else {
      EXPECT_EQ(directory.buffer.record, Station("UNTOUCHED"));
    }
  }
}

TEST_F(Directory, FindReportsAFileThatCannotBeOpenedOrHasShrunk) {
  const std::string file = FileOf({Station("QQ2AB"), Station("QQ3CD")});
  Load(file);
  // The index still lists QQ3CD at slot 1, but the file now holds only slot 0. The lookup then
  // reports not found instead of reading past the end.
  folder.Write(kFile, RecordAt(file, 0));
  EXPECT_EQ(FindStation(directory, "QQ3CD"), kStationNotFound);
  // kFile is a relative path, so removing it here deletes the folder's file. QQ9ZZ is absent from
  // the index, so it is reported not found without the file being opened.
  std::filesystem::remove(kFile);
  EXPECT_EQ(FindStation(directory, "QQ2AB"), kDirectoryCannotOpen);
  EXPECT_EQ(FindStation(directory, "QQ9ZZ"), kStationNotFound);
}

TEST_F(Directory, LookupCompletesAMissingGridOrPositionAndWritesItBack) {
  struct Case {
    StationRecord stored;
    StationRecord completed;
  };
  // A square gives its centre, for example FN42 gives 42.50 N 71.00 W. A subsquare centre is
  // rounded to two decimals: FN42JM gives 42.5208 and 71.2083, stored as 42.52 N and 71.21 W. A
  // position alone gives a six-character grid. At 90 N the unusable grid FN4 becomes "N POLE".
  const std::vector<Case> cases = {
      {Station("QQ5A", "FN42"), Station("QQ5A", "FN42", "42.50 N", "71.00 W")},
      {Station("QQ5A", "QF56"), Station("QQ5A", "QF56", "33.50 S", "151.00 E")},
      {Station("QQ5A", "FN42JM"), Station("QQ5A", "FN42JM", "42.52 N", "71.21 W")},
      {Station("QQ5A", "FN 42"), Station("QQ5A", "FN 42", "42.50 N", "71.00 W")},
      {Station("QQ5A", "fn42"), Station("QQ5A", "fn42", "42.50 N", "71.00 W")},
      {Station("QQ5A", "", "42.50 N", "71.25 W"), Station("QQ5A", "FN42JM", "42.50 N", "71.25 W")},
      {Station("QQ5A", "", "33.87 S", "151.21 E"),
       Station("QQ5A", "QF56OD", "33.87 S", "151.21 E")},
      {Station("QQ5A", "FN4", "90.00 N", "0.00 W"), Station("QQ5A", "N POLE", "90.00 N", "0.00 W")},
      // On a square boundary, and read as the station dialogs read it.
      {Station("QQ5A", "", "42.00 N", "71.00 W"), Station("QQ5A", "FN42MA", "42.00 N", "71.00 W")},
      {Station("QQ5A", "", "4.2E1 N", "7.1E1 W"), Station("QQ5A", "FN42MA", "4.2E1 N", "7.1E1 W")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.grid + "|" + c.stored.latitude + "|" + c.stored.longitude);
    // A station on each side shows that only slot 1 is rewritten and that the index keeps the call
    // in place.
    Load(FileOf({Station("QQ1EME"), c.stored, Station("QQ9ZZ")}));
    ASSERT_EQ(FindStation(directory, "QQ5A"), kStationFound);
    EXPECT_EQ(directory.buffer.record, c.completed);
    EXPECT_EQ(File(), FileOf({Station("QQ1EME"), c.completed, Station("QQ9ZZ")}));
    EXPECT_EQ(directory.index[1], "QQ5A");
  }
}

// Records that must not be rewritten carry junk past the Name's length: a rewrite would
// store zeros there.
std::string WithSlackJunk(StationRecord record) {
  record.name = "AL";
  std::string bytes = Bytes(record);
  // Bytes 16 to 25 hold 0xaa, which a rewrite would not keep, so any write-back changes the file.
  for (std::size_t i = 16; i < 26; ++i) bytes[i] = '\xaa';
  return bytes;
}

TEST_F(Directory, LookupLeavesCompleteEmptyOrUnusableRecordsAlone) {
  const std::vector<StationRecord> cases = {
      Station("QQ5A"),                                // neither grid nor position
      Station("QQ5A", "JO65", "42.50 N", "71.25 W"),  // both, even disagreeing
      Station("QQ5A", "FN42J"),                       // five characters: no square
      Station("QQ5A", "ZZ99"),                        // no Maidenhead square
      Station("QQ5A", "", "1.5 N", "71.25 W"),        // a latitude too short to count
      Station("QQ5A", "", "AB.CD N", "71.25 W"),      // a latitude that is no number
      Station("QQ5A", "", "42.50 N", "71.25"),        // no hemisphere
      Station("QQ5A", "", "99999 N", "99999 W"),      // off the world: no grid to give
      Station("QQ5A", "", "42.50 N", "180.01 E"),
  };
  for (const StationRecord& stored : cases) {
    SCOPED_TRACE(stored.grid + "|" + stored.latitude);
    const std::string file = WithSlackJunk(stored);
    Load(file);
    ASSERT_EQ(FindStation(directory, "QQ5A"), kStationFound);
    // The lookup still succeeds, and the file must match byte for byte, junk included.
    EXPECT_EQ(File(), file);
  }
}

TEST_F(Directory, ACompletionThatCannotBeWrittenIsUsedAndTheFileLeftAlone) {
  const std::string file = FileOf({Station("QQ1EME"), Station("QQ5A", "FN42")});
  Load(file);
  // The completion cannot be saved to the read-only file. The looked-up record still carries it,
  // and the DOS error is kept in unsavedCompletion.
  testing::MakeReadOnly(folder.Path() / kFile);
  testing::RunWithFilePermissions(folder.Path(), [&] {
    ASSERT_EQ(FindStation(directory, "QQ5A"), kStationFound);
    EXPECT_EQ(directory.buffer.record, Station("QQ5A", "FN42", "42.50 N", "71.00 W"));
    EXPECT_EQ(File(), file);
    EXPECT_EQ(directory.unsavedCompletion.dosError, platform::kDosAccessDenied);
  });
}

TEST_F(Directory, DeleteThenAddReusesTheSlot) {
  const StationRecord a = Station("QQ2AB"), b = Station("QQ3CD", "FN42", "42.50 N", "71.00 W");
  const StationRecord c = Station("QQ4EF");
  Load(FileOf({a, b, c}));
  ASSERT_EQ(FindStation(directory, "QQ3CD"), kStationFound);
  DeleteStation(directory, "QQ3CD");
  StationRecord freed = b;
  // Deleting overwrites only the call with the padded "DELETED   " and leaves the other fields in
  // place. The index entry becomes "DELETED".
  freed.call = "DELETED   ";
  EXPECT_EQ(File(), FileOf({a, freed, c}));
  EXPECT_EQ(directory.index[1], "DELETED");
  EXPECT_EQ(FindStation(directory, "QQ3CD"), kStationNotFound);

  const StationRecord d = Station("QQ7 GH", "QF56OD", "33.87 S", "151.21 E");
  directory.buffer.record = d;
  // The added record goes into freed slot 1. Its index entry loses its space, and the slot becomes
  // the current one.
  EXPECT_TRUE(AddStation(directory).Done());
  EXPECT_EQ(File(), FileOf({a, d, c}));
  EXPECT_EQ(directory.index[1], "QQ7GH");
  EXPECT_EQ(directory.buffer.currentSlot, 1);
  EXPECT_EQ(FindStation(directory, "QQ7GH"), kStationFound);
}

TEST_F(Directory, AddFillsTheLowestFreeSlotThenAppends) {
  const StationRecord free = Station("DELETED     ");
  const StationRecord a = Station("QQ2AB");
  Load(FileOf({a, free, a, free}));
  const StationRecord x = Station("QQ5X"), y = Station("QQ6Y"), z = Station("QQ7Z");
  // The free slots 1 and 3 are filled in order by x and y. Once none is left, z is appended as
  // slot 4.
  for (const StationRecord& added : {x, y, z}) {
    directory.buffer.record = added;
    EXPECT_TRUE(AddStation(directory).Done());
  }
  EXPECT_EQ(File(), FileOf({a, x, a, y, z}));
  EXPECT_EQ(directory.index[4], "QQ7Z");
  EXPECT_EQ(directory.buffer.currentSlot, 4);
}

TEST_F(Directory, DeleteActsOnTheFirstOfTwinsAndIgnoresUnknownOrEmptyCalls) {
  const StationRecord a = Station("QQ2AB", "", "", "", "FIRST");
  const StationRecord b = Station("QQ2AB", "", "", "", "SECOND");
  const std::string file = FileOf({a, b});
  Load(file);
  // The buffer starts as the first twin, so the name check at the end shows the lookup loaded the
  // second twin. The unknown and empty calls must leave the file unchanged.
  directory.buffer.record = a;
  DeleteStation(directory, "QQ9ZZ");
  DeleteStation(directory, "");
  EXPECT_EQ(File(), file);
  DeleteStation(directory, "QQ2AB");
  StationRecord freed = a;
  freed.call = "DELETED   ";
  EXPECT_EQ(File(), FileOf({freed, b}));
  EXPECT_EQ(FindStation(directory, "QQ2AB"), kStationFound);
  EXPECT_EQ(directory.buffer.record.name, b.name);
}

TEST_F(Directory, RewriteStoresTheBufferAndRenamesTheIndexEntry) {
  const StationRecord a = Station("QQ2AB"), b = Station("QQ3CD");
  Load(FileOf({a, b}));
  ASSERT_EQ(FindStation(directory, "QQ3CD"), kStationFound);
  // The call is changed in the buffer, so rewriting slot 1 also renames its index entry, with
  // spaces removed.
  directory.buffer.record.call = "QQ3 XY      ";
  directory.buffer.record.name = "NEWNAME     ";
  RewriteCurrentRecord(directory);
  EXPECT_EQ(File(), FileOf({a, directory.buffer.record}));
  EXPECT_EQ(directory.index[1], "QQ3XY");
  EXPECT_EQ(FindStation(directory, "QQ3CD"), kStationNotFound);
}

TEST_F(Directory, AChangeTheFileWillNotTakeLeavesFileAndIndexAsTheyWere) {
  const std::vector<std::function<DirectoryChange()>> changes = {
      [&] { return RewriteCurrentRecord(directory); },
      [&] { return AddStation(directory); },
      [&] { return DeleteStation(directory, "QQ2AB"); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    Load(FileOf({Station("QQ2AB")}));
    ASSERT_EQ(FindStation(directory, "QQ2AB"), kStationFound);
    directory.buffer.record = Station("QQ9NEW");
    const DirectoryIndex index = directory.index;
    // Each change then fails with kCannotWrite and the system's message. The file is not created
    // again and the index keeps its earlier copy.
    std::filesystem::remove(kFile);  // gone: never made again by a change
    const DirectoryChange change = changes[i]();
    EXPECT_EQ(change.status, Status::kCannotWrite);
    EXPECT_EQ(DirectoryChangeMessage(change), "No such file or directory");
    EXPECT_FALSE(folder.Exists(kFile));
    EXPECT_EQ(directory.index, index);
  }
}

TEST_F(Directory, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
  const std::string file = FileOf({Station("QQ2AB"), Station("QQ3CD")});
  Load(file);
  directory.buffer.record = Station("QQ9NEW");
  DirectoryChange change;
  {
    // The limit leaves room for only 40 bytes of the new record. The file must still end up as it
    // was, and slot 2 must stay unindexed.
    const FileSizeLimit limit(file.size() + 40);  // room for half a record
    change = AddStation(directory);
  }
  EXPECT_EQ(change.status, Status::kCannotWrite);
  EXPECT_FALSE(DirectoryChangeMessage(change).empty());
  EXPECT_EQ(File(), file);
  EXPECT_EQ(directory.index[2], "");
}

std::vector<StationRecord> Numbered(int count) {
  std::vector<StationRecord> records;
  // The calls are distinct (QQ0, QQ1, and so on), so each slot can be told apart.
  for (int n = 0; n < count; ++n) records.push_back(Station("QQ" + std::to_string(n)));
  return records;
}

TEST_F(Directory, AppendsUpToTheCapacityAndRefusesBeyondIt) {
  struct Case {
    int records;
    Status result;
  };
  // The capacity is 2001 slots. With 2000 records the new station lands in slot 2000, but with
  // 2001 records the directory is full and slot 2000 keeps QQ2000.
  for (const Case& c : {Case{2000, Status::kDone}, Case{2001, Status::kDirectoryFull}}) {
    SCOPED_TRACE(c.records);
    const std::string file = FileOf(Numbered(c.records));
    Load(file);
    directory.buffer.record = Station("QQNEW");
    EXPECT_EQ(AddStation(directory).status, c.result);
    const std::string expected = c.result == Status::kDone ? file + Bytes(Station("QQNEW")) : file;
    EXPECT_EQ(File(), expected);
    EXPECT_EQ(directory.index[2000], c.result == Status::kDone ? "QQNEW" : "QQ2000");
  }
  // A default change has no status, so its message is empty.
  EXPECT_EQ(DirectoryChangeMessage({Status::kDirectoryFull, {}}), "Directory full: 2001 stations.");
  EXPECT_EQ(DirectoryChangeMessage({}), "");
}

TEST_F(Directory, AFileBeyondTheCapacityIsIndexedUpToItAndNeverGrows) {
  std::vector<StationRecord> records = Numbered(2003);
  records[5] = Station("DELETED   ");
  const std::string file = FileOf(records);
  // The warning about extra records waits for this key before indexing ends.
  h.script.Key(' ');
  Load(file);
  EXPECT_TRUE(h.script.Finished());
  EXPECT_TRUE(h.ScreenContains("KV3_DIR.DAT holds 2003 stations; only the first 2001 are used."));
  EXPECT_EQ(directory.index[2000], "QQ2000");
  EXPECT_EQ(FindStation(directory, "QQ2001"), kStationNotFound);

  directory.buffer.record = Station("QQNEW");
  // Freed slot 5 lies inside the capacity and is reused. The next add finds no free slot and is
  // refused, even though the file holds 2003 records.
  EXPECT_TRUE(AddStation(directory).Done());  // the free slot inside the capacity
  EXPECT_EQ(AddStation(directory).status, Status::kDirectoryFull);
  records[5] = Station("QQNEW");
  EXPECT_EQ(File(), FileOf(records));
}

TEST_F(Directory, APartialRecordAtTheEndIsIgnoredAndNeverOverwritten) {
  // The 40 trailing bytes are less than a record. They are not indexed, appending is refused, and
  // they stay in the file through every change.
  const std::string stray(40, '\x55');
  const StationRecord a = Station("QQ2AB"), b = Station("QQ3CD");
  const std::string file = FileOf({a, b}) + stray;
  h.script.Key(' ');
  Load(file);
  EXPECT_TRUE(
      h.ScreenContains("KV3_DIR.DAT ends in a partial record; new stations cannot be appended."));
  EXPECT_EQ(directory.index[1], "QQ3CD");
  EXPECT_EQ(directory.index[2], "");
  EXPECT_EQ(FindStation(directory, "QQ3CD"), kStationFound);

  directory.buffer.record = Station("QQNEW");
  EXPECT_EQ(AddStation(directory).status, Status::kPartialRecord);
  EXPECT_EQ(File(), file);
  EXPECT_EQ(directory.index[2], "");
  EXPECT_EQ(DirectoryChangeMessage({Status::kPartialRecord, {}}),
            "KV3_DIR.DAT ends in a partial record.");

  // Freeing slot 0 gives the add a slot inside the file, so it succeeds without appending and the
  // stray bytes are kept.
  DeleteStation(directory, "QQ2AB");
  directory.buffer.record = Station("QQNEW");
  EXPECT_TRUE(AddStation(directory).Done());
  EXPECT_EQ(File(), FileOf({Station("QQNEW"), b}) + stray);
}

}  // namespace
}  // namespace kv::stations
