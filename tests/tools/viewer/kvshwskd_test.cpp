/*
 * Runs the schedule viewer end to end through RunCompanion on a headless machine in a temporary
 * folder. The fixture writes a directory and a worked-calls file. Each test adds SCHED.SKD,
 * scripts its keys, then checks SCHED.SRT, DIRINFO.TXT, the screens, tones and exit code. The
 * sorted list is built again only when SCHED.SKD has changed since the last run; otherwise the
 * stored SCHED.SRT is shown.
 */
#include "tools/viewer/kvshwskd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_ops.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/viewer/viewer_fixtures.h"
#include "tools/common/companion_run.h"
#include "tools/viewer/dirinfo.h"
#include "tools/viewer/sorted_list.h"

namespace kv::viewer {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

// The longitudes decide which station of a pair goes first; the station with an empty longitude
// appears in no schedule.
std::string Directory() {
  return DirectoryBytes(
      {{"QQ1EME", "71.05 W"}, {"QQ2SKY", "18.07 E"}, {"QQ3MOON", "139.69 E"}, {"QQ9OZ", ""}});
}

// The last line has a one-digit month and is dropped, leaving three skeds; QQ9XYZ has no directory
// entry, so it gets the "-" mark and is the one call in the report.
const std::string kSchedules =
    "QQ2SKY,QQ1EME,03,08,0400,144,A,,CW,\r\n"
    "QQ9XYZ,QQ3MOON,03,07,2200,432,,,NEW,\r\n"
    "QQ1EME,QQ3MOON,01,10,0100,1296,,,,\r\n"
    "QQ1EME,QQ2SKY,3,07,1405,144,,,LEFT OUT,\r\n";

// Makes a file look written `seconds` later than it was.
void Age(const std::string& name, int seconds) {
  // Moving the write time forward makes SCHED.SKD count as changed, which forces a rebuild.
  std::filesystem::last_write_time(
      name, std::filesystem::last_write_time(name) + std::chrono::seconds(seconds));
}

class KvshwskdTest : public ::testing::Test {
 protected:
  KvshwskdTest() {
    folder.Write("KV3_DIR.DAT", Directory());
    folder.Write("MYQSOS.SKD", "QQ1EME,FIRST\r\n");
  }
  int Run(std::vector<std::string> args = {"kvshwskd"}) {
    // Uses the viewer's own exit handler, so each test also covers the closing screen.
    return companion::RunCompanion(m.pc, args, RunKvshwskd, KvshwskdExitHandler);
  }
  // Reads one row of the last presented screen as text.
  std::string Row(int row) const {
    std::string text;
    for (int c = 1; c <= platform::kScreenColumns; ++c) {
      text += static_cast<char>(m.script.Presented().Char(c, row));
    }
    return text;
  }
  testing::TempFolder folder;
  // This clock time is the run date the directory report prints.
  HeadlessMachine m{{2025, 3, 7, 5, 14, 5, 0, 0}};
};

TEST_F(KvshwskdTest, RebuildWritesTheSortedListAndTheDirectoryReport) {
  folder.Write("SCHED.SKD", kSchedules);
  m.script.Key(platform::key::kEsc);
  // The arguments give the month, day and time the list opens at.
  EXPECT_EQ(Run({"kvshwskd", "03", "07", "1405"}), 0);

  // Pairs are ordered west first; "*" marks a call absent from MYQSOS.SKD, which lists QQ1EME, and
  // "-" a call absent from the directory.
  EXPECT_EQ(folder.Read("SCHED.SRT"),
            "*QQ3MOON      QQ1EME      01  10  0100  1296        \r\n"
            "*QQ3MOON     *QQ9XYZ-     03  07  2200  432         NEW\r\n"
            " QQ1EME      *QQ2SKY      03  08  0400  144      A  CW\r\n");
  const auto skedDate = platform::FileModified("SCHED.SKD")->local;
  const auto dirDate = platform::FileModified("KV3_DIR.DAT")->local;
  EXPECT_EQ(folder.Read("DIRINFO.TXT"), DirInfoText(m.pc.Now(), skedDate, dirDate, {"QQ9XYZ"}));
  // The work file used while sorting is gone after the run.
  EXPECT_FALSE(folder.Exists(kWorkFile));

  EXPECT_TRUE(m.EverShowed("SCHED.SKD Viewer for KELVORA"));
  EXPECT_TRUE(m.EverShowed("Orvane Software Systems"));
  EXPECT_TRUE(m.EverShowed("Sorting... Finished 3    out of 3    Skeds"));
  EXPECT_EQ(Row(1).substr(2, 53), "Stn_A (W)   Stn_B (E)    Mo  Day Time  Freq  Pa Pb \xde ");
  EXPECT_EQ(Row(2).substr(1, 45), "*QQ3MOON     QQ1EME       01  10  0100  1296 ");
  EXPECT_EQ(m.script.Presented().Attr(2, 2), 116);
  EXPECT_EQ(m.script.Presented().Attr(3, 2), 0x70);
  EXPECT_EQ(Row(5).substr(1, 20), std::string(20, ' ')) << "empty lines below the last sked";
  EXPECT_EQ(Row(25).substr(2, 26), "\x18,\x19 (Up/Dn one line)      ");
  // Unlike Presented, the live screen shows what the exit handler left.
  EXPECT_EQ(m.pc.screen.Char(1, 1), ' ') << "the exit handler clears the screen";
}

TEST_F(KvshwskdTest, AnUnchangedScheduleFileIsOnlyShown) {
  folder.Write("SCHED.SKD", kSchedules);
  m.script.Key(platform::key::kEsc);
  Run();
  std::filesystem::remove("DIRINFO.TXT");
  // The stored SCHED.SRT keeps its old marks, so the change shows only after a rebuild, when
  // QQ3MOON loses its "*".
  folder.Write("MYQSOS.SKD", "");  // not seen until SCHED.SKD changes
  m.script.Key(platform::key::kEsc);
  EXPECT_EQ(Run(), 0);
  // No new report means the list was not built again.
  EXPECT_FALSE(folder.Exists("DIRINFO.TXT"));
  EXPECT_EQ(Row(2).substr(1, 20), "*QQ3MOON     QQ1EME ");

  Age("SCHED.SKD", 5);  // changed since: the list is built again
  m.script.Key(platform::key::kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(folder.Exists("DIRINFO.TXT"));
  EXPECT_EQ(Row(2).substr(1, 20), " QQ3MOON     QQ1EME ");
}

TEST_F(KvshwskdTest, OpensAtTheNextSkedAndScrollsWithTonesAtTheEnds) {
  std::string schedules;
  for (int i = 0; i < 40; ++i) {
    // The first 28 skeds fall on days 1 to 28 of month 4, the other 12 on days 1 to 12 of month 5,
    // all at 1200.
    const int month = i < 28 ? 4 : 5;
    const int day = i < 28 ? i + 1 : i - 27;
    char line[64];
    std::snprintf(line, sizeof line, "QQ1EME,QQ2SKY,%02d,%02d,1200,144,,,SKED %d,\r\n", month, day,
                  i + 1);
    schedules += line;
  }
  folder.Write("SCHED.SKD", schedules);
  m.script.ExtendedKey(platform::scan::kDown);  // the last sked is on the bottom line already
  m.script.ExtendedKey(platform::scan::kPgUp);  // 17 lines up, then the top
  m.script.Key(platform::key::kEsc);
  EXPECT_EQ(Run({"kvshwskd", "04", "20", "1205"}), 0);

  // Sked 20 (20 April, 12:00) starts within ten minutes of now, but the list can scroll
  // only until sked 40 is on the bottom line.
  ASSERT_GE(m.script.Shown().size(), 3u);
  const auto& shown = m.script.Shown();
  bool openedAtSked18 = false;
  for (const auto& screen : shown) {
    // Columns 54 to 60 of row 2 hold the notes, so "S" there with "18" at 59 and 60 means sked 18
    // was the top row; with 23 list rows it puts sked 40 on the bottom.
    openedAtSked18 = openedAtSked18 || (screen.Char(54, 2) == 'S' && screen.Char(59, 2) == '1' &&
                                        screen.Char(60, 2) == '8');
  }
  EXPECT_TRUE(openedAtSked18);
  EXPECT_EQ(Row(2).substr(53, 7), "SKED 1 ");
  // One tone with its pause for each key that hit an end: Down at the bottom, PgUp reaching the
  // top.
  const std::vector<SoundSpan> tones = {{400, 75}, {0, 75}, {400, 75}, {0, 75}};
  EXPECT_EQ(m.speaker.Spans(), tones);
}

TEST_F(KvshwskdTest, ControlBytesAreShownAsCharactersAndLargeListsSort) {
  // The notes hold an escape sequence, a bell and a high byte; the test checks they reach
  // SCHED.SRT unchanged.
  std::string schedules = "QQ1EME,QQ2SKY,03,07,1405,144,,,\x1B[2J\x07\xE9,\r\n";
  for (int i = 0; i < 5000; ++i) {
    char line[64];
    // 5000 more skeds, months running down from 12, days 1 to 28, times in steps of 7.
    std::snprintf(line, sizeof line, "QQ%dX,QQ1EME,%02d,%02d,%04d,144,,,,\r\n", i, 12 - i % 12,
                  1 + i % 28, (i * 7) % 2400);
    schedules += line;
  }
  folder.Write("SCHED.SKD", schedules);
  m.script.Key(platform::key::kEsc);
  EXPECT_EQ(Run({"kvshwskd", "01", "01", "0000"}), 0);
  const std::string sorted = folder.Read("SCHED.SRT");
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), '\n'), 5001);
  EXPECT_NE(sorted.find("\x1B[2J\x07\xE9"), std::string::npos);
  EXPECT_TRUE(m.EverShowed("Sorting... Finished 5001 out of 5001 Skeds"));
}

TEST_F(KvshwskdTest, MissingFiles) {
  // Neither the schedules nor a sorted list: the notice, then a normal end.
  m.script.Key(' ');
  // The space key dismisses the missing-files notice.
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.EverShowed("a SCHED.SKD or SCHED.SRT file"));

  folder.Write("SCHED.SKD", kSchedules);
  std::filesystem::remove("KV3_DIR.DAT");
  // Without the directory the run ends with its own code before any sorted list is written.
  EXPECT_EQ(Run(), kDirectoryMissingExitCode);
  EXPECT_EQ(m.Row(1).substr(0, 33), "Error - KV3_DIR.DAT file missing.");
  EXPECT_FALSE(folder.Exists("SCHED.SRT"));
}

}  // namespace
}  // namespace kv::viewer
