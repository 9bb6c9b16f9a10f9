/*
 * Runs the kvcvtdir companion on a headless machine against a temporary folder. It reads EME.DTA
 * and picks replace mode when KV3_DIR.DAT is absent, or merge mode when it exists. It writes the
 * new directory through a work file and reports the counts. Scripted keys answer its screens in
 * order: a first key where Esc quits, then a yes/no confirmation, then a key that closes the final
 * or error screen.
 */
#include "tools/dirupdate/kvcvtdir.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_ops.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/dirupdate/station_record_printer.h"
#include "tools/common/companion_run.h"
#include "tools/common/error_exit_screen.h"
#include "tools/dirupdate/list_line.h"

namespace kv::dirupdate {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

// Lays the fields at the 0-based columns of the list format inside a 209-character blank line. The
// list_line tests use the same columns counted from 1.
std::string ListLine(const std::string& call, const std::string& name, const std::string& revision,
                     const std::string& grid, const std::string& equipment) {
  std::string line(209, ' ');
  line.replace(0, call.size(), call);
  line.replace(11, name.size(), name);
  line.replace(160, revision.size(), revision);
  line.replace(181, grid.size(), grid);
  line.replace(197, equipment.size(), equipment);
  return line;
}

std::string RecordBytes(const stations::StationRecord& record) {
  const auto bytes = stations::EncodeStationRecord(record);
  return {bytes.begin(), bytes.end()};
}

// Reads one 1-based screen row across every column as plain characters.
std::string Text(const platform::TextScreen& screen, int row) {
  std::string text;
  for (int c = 1; c <= platform::kScreenColumns; ++c)
    text += static_cast<char>(screen.Char(c, row));
  return text;
}

class KvcvtdirTest : public ::testing::Test {
 protected:
  int Run() {
    return companion::RunCompanion(m.pc, {"kvcvtdir"}, RunKvcvtdir,
                                   companion::CompanionExitHandler);
  }
  testing::TempFolder folder;
  HeadlessMachine m;
};

TEST_F(KvcvtdirTest, ReplaceModeBuildsTheDirectoryFromTheList) {
  std::string list;
  for (int i = 0; i < 120; ++i) {
    list += ListLine("QQ" + std::to_string(i) + "A", "OP", "240101", "FN42", "2X9EL") + "\r\n";
  }
  folder.Write("EME.DTA", list);
  m.script.Key('x');  // any key but Esc goes on
  m.script.Key(platform::key::kEnter);
  m.script.Key(' ');
  EXPECT_EQ(Run(), 0);

  // Replace mode appends each line's record in order, so the expected file is the list lines
  // converted and encoded one after another.
  std::string expected;
  for (int i = 0; i < 120; ++i) {
    expected += RecordBytes(RecordFromListLine(
        ListLine("QQ" + std::to_string(i) + "A", "OP", "240101", "FN42", "2X9EL")));
  }
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"), expected);
  // The directory is written to the work file first, and none may be left behind after a
  // successful run.
  EXPECT_FALSE(folder.Exists(kWorkFile));
  EXPECT_TRUE(m.EverShowed(" KV3_DIR.DAT  is  not  present , therefore \"Replace\" mode has"));
  EXPECT_TRUE(m.EverShowed(".... creating new directory."));
  EXPECT_EQ(Text(m.script.Presented(), 2).substr(0, 8), " ** 100 ");
  EXPECT_TRUE(m.EverShowed("  DONE  "));
  EXPECT_TRUE(m.EverShowed("  120 lines of EME.DTA read: 120 stations added, 0 updated."));
}

TEST_F(KvcvtdirTest, MergeModeUpdatesA1999StationFromA2025List) {
  // Stored at 991231, which reads as 1999, so the 2025 list line is newer. Its different equipment
  // replaces the stored text, while the matching name and grid stay.
  stations::StationRecord stored =
      RecordFromListLine(ListLine("QQ5MB", "THABO", "991231", "KG43AT", "2X9EL"));
  folder.Write("KV3_DIR.DAT", RecordBytes(stored));
  folder.Write("EME.DTA", ListLine("QQ5MB", "THABO", "250101", "KG43AT", "16X9EL") + "\r\n" +
                              ListLine("QQ6NEW", "NEO", "250101", "JO", "") + "\r\n");
  m.script.Key('x');
  m.script.Key('y');
  m.script.Key(' ');
  EXPECT_EQ(Run(), 0);

  // Only equipment differs, so the expected record is the stored one with that field padded to 12
  // characters. QQ6NEW is absent from the directory and is appended after it.
  stations::StationRecord updated = stored;
  updated.equipment = "16X9EL      ";
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"),
            RecordBytes(updated) +
                RecordBytes(RecordFromListLine(ListLine("QQ6NEW", "NEO", "250101", "JO", ""))));
  EXPECT_TRUE(m.EverShowed(" EME.DTA and KV3_DIR.DAT are both present , therefore \"Merge\""));
  EXPECT_TRUE(m.EverShowed(".... in Update mode."));
  EXPECT_TRUE(m.EverShowed("1 stations added, 1 updated."));
}

TEST_F(KvcvtdirTest, AListLongerThanTheDirectoryFillsItAndSaysHowManyWereLeftOut) {
  std::string list;
  for (int i = 0; i < 2100; ++i) {
    list += ListLine("QQ" + std::to_string(i) + "Z", "OP", "240101", "JO01", "") + "\r\n";
  }
  folder.Write("EME.DTA", list);
  m.script.Key('x');
  m.script.Key('y');
  m.script.Key(' ');
  EXPECT_EQ(Run(), 0);
  // 2100 list lines against 2001 records of 82 bytes each leave 99 stations out.
  EXPECT_EQ(folder.Read("KV3_DIR.DAT").size(), 2001u * 82);
  EXPECT_TRUE(m.EverShowed("The directory is full (2001 records): 99 new stations were left out."));
}

// Esc at the first screen ends the first run, and 'x' then 'n' refuses the confirmation in the
// second. Neither run creates the directory, and the screen is left blank with the cursor on row
// 24.
TEST_F(KvcvtdirTest, EscOrNoLeavesEverythingAsItWas) {
  folder.Write("EME.DTA", ListLine("QQ1A", "A", "240101", "FN42", "") + "\r\n");
  m.script.Key(platform::key::kEsc);
  EXPECT_EQ(Run(), 0);
  m.script.Key('x');
  m.script.Key('n');
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(folder.Exists("KV3_DIR.DAT"));
  EXPECT_EQ(m.pc.screen.cursorRow, 24);
  EXPECT_EQ(Text(m.pc.screen, 1), std::string(80, ' '));
}

TEST_F(KvcvtdirTest, MissingListEndsWith502AndTheErrorScreen) {
  m.script.Key('x');
  m.script.Key('q');  // the error screen's key
  EXPECT_EQ(Run(), kListMissingExitCode);
  EXPECT_EQ(m.speaker.Spans().front(), (SoundSpan{500, 500}));
  EXPECT_TRUE(m.EverShowed(companion::kProcessNotCompleted));
  EXPECT_TRUE(m.EverShowed("Cannot find EME.DTA"));
  EXPECT_EQ(m.script.Presented().Char(10, 10), 201);  // the box's corner
  EXPECT_EQ(Text(m.pc.screen, 12), std::string(80, ' ')) << "cleared after the key";
  EXPECT_TRUE(m.script.Finished());
}

TEST_F(KvcvtdirTest, FailuresLeaveTheDirectoryUntouched) {
  const std::string directory =
      RecordBytes(RecordFromListLine(ListLine("QQ5MB", "THABO", "991231", "KG43AT", "")));
  folder.Write("EME.DTA", ListLine("QQ5MB", "THABO", "250101", "KG43AT", "16X9EL") + "\r\n");

  // A directory ending in a partial record is refused before anything is written.
  folder.Write("KV3_DIR.DAT", directory + "xyz");
  m.script.Key('x');
  m.script.Key(' ');
  EXPECT_NE(Run(), 0);
  EXPECT_TRUE(m.EverShowed("KV3_DIR.DAT ends in a partial record; it is left as it is."));
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"), directory + "xyz");

  // The disk fills up while the new directory is written.
  folder.Write("KV3_DIR.DAT", directory);
  m.script.Key('x');
  // An upper-case Y confirms just as y does.
  m.script.Key('Y');
  m.script.Key(' ');
  {
    const testing::FileSizeLimit limit(40);  // half a record
    EXPECT_NE(Run(), 0);
  }
  EXPECT_TRUE(m.EverShowed("KVCVTDIR.TMP cannot be written: File too large."));
  // The failure happens while writing the work file, so KV3_DIR.DAT keeps its bytes and the work
  // file is removed.
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"), directory);
  EXPECT_FALSE(platform::NameExists(kWorkFile));
}

}  // namespace
}  // namespace kv::dirupdate
