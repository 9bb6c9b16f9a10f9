/*
 * Tests DirectoryUpdate, which builds the bytes of a station directory in one of two ways. Without
 * a file it appends every added record. From an existing file it merges each added record into the
 * highest-placed record with the same call, but only when the list's revision is newer. Counts
 * tallies stations added, updated, unchanged and left out. Records are padded before being
 * compared so that the fixed-width fields line up.
 */
#include "tools/dirupdate/directory_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stations/directory.h"
#include "tests/tools/dirupdate/station_record_printer.h"

namespace kv::dirupdate {
namespace {

using stations::StationRecord;

// Pads every field to its stored width so the record equals what decoding the directory bytes
// gives back.
StationRecord Station(std::string call, std::string name, std::int32_t revision,
                      std::string equipment = "") {
  StationRecord r;
  r.call = std::move(call);
  r.name = std::move(name);
  r.grid = "FN42";
  r.latitude = "42.52 N";
  r.longitude = "70.96 W";
  r.equipment = std::move(equipment);
  r.lastRevision = revision;
  return stations::PaddedStationRecord(r);
}

std::string FileOf(const std::vector<StationRecord>& records) {
  std::string bytes;
  for (const StationRecord& r : records) {
    const auto encoded = stations::EncodeStationRecord(r);
    bytes.append(encoded.begin(), encoded.end());
  }
  return bytes;
}

StationRecord RecordAt(const DirectoryUpdate& update, int n) {
  stations::StationRecordBytes bytes;
  // Each encoded record takes 82 bytes: seven length-prefixed text fields (13+13+7+8+9+15+13) plus
  // the 4-byte revision.
  std::copy_n(update.Bytes().begin() + n * 82, 82, bytes.begin());
  return stations::DecodeStationRecord(bytes);
}

// A default-constructed update works in replace mode and does no lookup. Duplicates and DELETED
// free slots are all appended.
TEST(DirectoryUpdate, ReplaceModeAppendsEveryStationEvenTwice) {
  DirectoryUpdate update;
  update.Add(Station("QQ1A", "ANN", 240101));
  update.Add(Station("QQ1A", "ANN", 240101));
  update.Add(Station("DELETED", "", 0));
  EXPECT_EQ(update.Records(), 3);
  EXPECT_EQ(update.Bytes(), FileOf({Station("QQ1A", "ANN", 240101), Station("QQ1A", "ANN", 240101),
                                    Station("DELETED", "", 0)}));
  EXPECT_EQ(update.Counts().added, 3);
}

// The stored 991231 is read as 1999, so the 250101 list line counts as newer. Only fields that are
// non-empty in the list and differ from the stored text are overwritten, with telephones compared
// after removing spaces.
TEST(DirectoryUpdate, MergeOverwritesOnlyNewerNonEmptyDifferentFields) {
  StationRecord handEdited = Station("QQ2B", "BOB", 991231, "4X17EL");
  handEdited.telephone = "555 0101      ";
  DirectoryUpdate update(FileOf({Station("QQ1A", "ANN", 930125), handEdited}));

  StationRecord fromList = Station("QQ2B", "ROBERT", 250101, "");  // equipment empty: kept
  fromList.telephone = "5550101       ";
  update.Add(fromList);

  const StationRecord merged = RecordAt(update, 1);
  EXPECT_EQ(merged.name, "ROBERT      ");
  EXPECT_EQ(merged.telephone, "555 0101      ") << "equal without spaces: left alone";
  EXPECT_EQ(merged.equipment, "4X17EL      ");
  EXPECT_EQ(merged.call, "QQ2B        ");
  EXPECT_EQ(merged.lastRevision, 991231) << "the stored revision is never changed";
  EXPECT_EQ(RecordAt(update, 0), Station("QQ1A", "ANN", 930125));
  EXPECT_EQ(update.Counts().updated, 1);
}

TEST(DirectoryUpdate, OlderListDoesNotOverwriteAHandEditedStation) {
  const std::string file = FileOf({Station("QQ1A", "ANN", 240301)});  // edited in 2024
  DirectoryUpdate update(file);
  update.Add(Station("QQ1A", "ANNE", 991231));
  update.Add(Station("QQ1A", "ANNE", 240301));  // the same day is not newer either
  EXPECT_EQ(update.Bytes(), file);
  EXPECT_EQ(update.Counts().unchanged, 2);
}

// The second pass still sees 250101 as newer than QQ1A's kept 930125, because the revision is
// never rewritten. It counts as unchanged only because every field already matches.
TEST(DirectoryUpdate, MergingTheSameListTwiceChangesNothingTheSecondTime) {
  const std::vector<StationRecord> list = {Station("QQ1A", "ANNE", 250101),
                                           Station("QQ3C", "CARL", 240101)};
  DirectoryUpdate first(FileOf({Station("QQ1A", "ANN", 930125)}));
  for (const StationRecord& s : list) first.Add(s);
  DirectoryUpdate second(first.Bytes());
  for (const StationRecord& s : list) second.Add(s);
  EXPECT_EQ(second.Bytes(), first.Bytes());
  EXPECT_EQ(second.Counts().unchanged, 2);
  EXPECT_EQ(second.Counts().added + second.Counts().updated, 0);
}

TEST(DirectoryUpdate, MergeFindsTheHighestRecordOfACall) {
  // Free slots: a free-slot line goes into the last one.
  DirectoryUpdate update(FileOf(
      {Station("DELETED", "OLD1", 0), Station("QQ1A", "ANN", 0), Station("DELETED", "OLD2", 0)}));
  update.Add(Station("DELETED", "NEW", 240101));
  EXPECT_EQ(RecordAt(update, 0).name, "OLD1        ");
  EXPECT_EQ(RecordAt(update, 2).name, "NEW         ");
  // A station new to the directory, listed twice: the second line updates the first.
  update.Add(Station("QQ9Z", "ZED", 240101));
  update.Add(Station("QQ9Z", "ZEDDY", 240102));
  EXPECT_EQ(update.Records(), 4);
  EXPECT_EQ(RecordAt(update, 3).name, "ZEDDY       ");
  // The first record is found like any other.
  update.Add(Station("DELETED", "X", 0));
  update.Add(Station("QQ1A", "ANNA", 240101));
  EXPECT_EQ(RecordAt(update, 1).name, "ANNA        ");
}

TEST(DirectoryUpdate, NothingIsAppendedPastTheCapacity) {
  DirectoryUpdate update;
  const int stations = 5000;
  for (int i = 0; i < stations; ++i) update.Add(Station("QQ" + std::to_string(i), "OP", 240101));
  // Capacity is 2001 records: QQ0 to QQ2000 fit, and the remaining 2999 are counted as left out.
  EXPECT_EQ(update.Records(), static_cast<std::int64_t>(stations::kDirectoryCapacity));
  EXPECT_EQ(update.Counts().added, 2001);
  EXPECT_EQ(update.Counts().leftOut, stations - 2001);
  // A full directory still takes updates of the stations it holds.
  DirectoryUpdate merge(update.Bytes());
  // QQ2000 sits at index 2000 and is updated in place. QQX would need a new slot, so it is left
  // out.
  merge.Add(Station("QQ2000", "NEWOP", 250101));
  merge.Add(Station("QQX", "OP", 250101));
  EXPECT_EQ(RecordAt(merge, 2000).name, "NEWOP       ");
  EXPECT_EQ(merge.Counts().leftOut, 1);
}

}  // namespace
}  // namespace kv::dirupdate
