/*
 * Checks the tool that turns a text list of stations into a directory file. The sample list must
 * build exactly the stored demo file. Looking up every demo station must leave each record's grid
 * and position in agreement on disk. Comments, blank lines and padding are handled, and a bad line
 * is reported by its number and fault. Records cuts a built or stored file into decoded records,
 * so the tests compare fields rather than raw bytes.
 */
#include "stations/directory_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "screen/text_helpers.h"
#include "stations/directory.h"
#include "stations/grid_square.h"
#include "stations/position_text.h"
#include "tests/support/temp_folder.h"

namespace kv::stations {
namespace {

// The data files are found under KV_SOURCE_DIR, so the tests do not depend on the working
// directory.
const std::string kSourceDir = KV_SOURCE_DIR;
const std::string kSampleList = kSourceDir + "/data/directory/sample_stations.txt";
const std::string kDemoDirectory = kSourceDir + "/data/demo/KV3_DIR.DAT";

// An unreadable file is recorded as a non-fatal failure and read as empty text. The test goes on
// and fails at its comparisons instead of throwing from value().
std::string ReadOrFail(const std::string& path) {
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) ADD_FAILURE() << "cannot read " << path;
  return text.value_or("");
}

// Only whole records are decoded. With 2.5 records' worth of bytes, the loop stops after two
// because the third would run past the end.
std::vector<StationRecord> Records(const std::string& file) {
  std::vector<StationRecord> records;
  for (std::size_t at = 0; at + kStationRecordSize <= file.size(); at += kStationRecordSize) {
    StationRecordBytes bytes;
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), kStationRecordSize, bytes.begin());
    records.push_back(DecodeStationRecord(bytes));
  }
  return records;
}

TEST(DirectorySource, TheDemoDirectoryIsWhatTheToolBuildsFromTheSampleList) {
  const std::string built = BuildDirectoryFile(ReadOrFail(kSampleList));
  EXPECT_EQ(built.size() % kStationRecordSize, 0u);
  // The comparison is byte for byte, so any change to the builder or to the sample list shows up
  // here until the demo file is rebuilt.
  EXPECT_EQ(built, ReadOrFail(kDemoDirectory))
      << "rebuild data/demo/KV3_DIR.DAT with kvmkdir from data/directory/sample_stations.txt";
}

// Every sample station is found, and after its lookup its grid and position agree, so
// the stations with only one of them were completed, written back and sensible.
TEST(DirectorySource, EverySampleStationIsFoundAndEndsUpWithAMatchingGridAndPosition) {
  testing::TempFolder folder;
  // Lookups write completions back to the file, so they act on a copy in the temporary folder and
  // never on the demo file itself.
  folder.Write("KV3_DIR.DAT", ReadOrFail(kDemoDirectory));
  platform::headless::HeadlessMachine h;
  StationDirectory directory;
  LoadDirectoryIndex(h.pc, screen::MorseTiming{}, directory.index);
  // This guards against an index that failed to load, which would let the loop below pass without
  // checking anything.
  ASSERT_FALSE(directory.index[0].empty());
  for (const std::string& call : directory.index) {
    // Empty slots past the end of the file and freed slots are not stations.
    if (call.empty() || call == kFreeSlotCall) continue;
    SCOPED_TRACE(call);
    EXPECT_EQ(FindStation(directory, call), kStationFound);
  }
  // The file is read back from disk, so the check covers what each lookup wrote and not only what
  // it returned.
  for (const StationRecord& record : Records(folder.Read("KV3_DIR.DAT"))) {
    if (screen::RemoveSpaces(record.call) == kFreeSlotCall) continue;
    SCOPED_TRACE(record.call);
    const std::string grid = screen::RemoveSpaces(record.grid);
    ASSERT_GE(grid.size(), 4u);
    const std::string fromPosition =
        LatLonToGrid(ReadLatitudeText(record.latitude), ReadLongitudeText(record.longitude));
    // The position is turned into a six-character grid and only its first grid.size() characters
    // are compared. A four-character square such as FN42 therefore matches any position inside it.
    EXPECT_EQ(fromPosition.substr(0, grid.size()), grid);
  }
}

TEST(DirectorySource, SkipsCommentsAndBlankLinesAndPadsEveryField) {
  const std::string built =
      BuildDirectoryFile("# stations\r\n\n  QQ1 | ANN |FN42|||| 4X17EL | 105\n");
  const std::vector<StationRecord> records = Records(built);
  ASSERT_EQ(records.size(), 1u);
  StationRecord expected;
  expected.call = "QQ1";
  expected.name = "ANN";
  expected.grid = "FN42";
  expected.equipment = "4X17EL";
  expected.lastRevision = 105;
  EXPECT_EQ(records[0], PaddedStationRecord(expected));
}

TEST(DirectorySource, NamesTheLineThatCannotBecomeARecord) {
  struct Case {
    std::string source;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"# c\nQQ1|A|B\n", "line 2: 8 fields expected, 3 found"},
      {"QQ1|A|||||||\n", "line 1: 8 fields expected, 9 found"},
      {"QQ1EMEQQ1EME1|A||||||0\n", "line 1: call longer than 12 characters"},
      {"QQ1|A|FN42JMX|||||0\n", "line 1: grid longer than 6 characters"},
      {"QQ1|A||||||93O125\n", "line 1: revision is no whole number"},
      {"QQ1|A||||||\n", "line 1: revision is no whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A malformed line must throw DirectorySourceError, whose text is compared in full. A normal
    // return counts as a failure.
    try {
      BuildDirectoryFile(c.source);
      ADD_FAILURE() << "accepted";
    } catch (const DirectorySourceError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace kv::stations
