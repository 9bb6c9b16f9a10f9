/*
 * Tests reading and writing the schedule file. ParseSkedLine cuts one text line into width-limited
 * fields, FormatSkedLine writes them back with the own call first, and ParseScheduleFile keeps the
 * first 99 lines as schedules and every later line as raw unloaded text. The fixture runs
 * LoadSchedules into a ScheduleTable on a headless machine, whose script supplies the keys a
 * message waits for and whose speaker records any morse alert. A save leaves no temporary file
 * behind, puts the previous file in the backup and writes the unloaded lines back, so a load
 * followed by a save reproduces the file. AppendSchedule adds a single line, and when it cannot
 * write it ends the program.
 */
#include "skeds/schedule_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "platform/program_exit.h"
#include "screen/morse.h"
#include "tests/support/temp_folder.h"

namespace kv::skeds {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::ScriptExhausted;

// The key code the overflow message waits for before loading goes on.
constexpr std::uint8_t kEsc = 27;
const std::string kOwnCall = "QQ1EME";
// The name ScheduleFileName gives for kOwnCall; the tests read and write the temporary folder
// under it.
const std::string kFile = "QQ1EME.SKD";

// One parsing case. The expected fields follow FieldsOf's order, and the own call that starts each
// line has no place among them.
struct LineCase {
  std::string name;
  std::string line;
  std::vector<std::string> fields;  // Station, Mo, Day, Time, Freq, Pa, Pb, Notes
};

// Lets gtest show a failing case by its name instead of dumping its bytes, some of which are
// control characters.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

// Leaves out key and summary, because a line stores neither; the parse tests check those two
// separately.
std::vector<std::string> FieldsOf(const SkedRecord& sked) {
  return {sked.station, sked.mo, sked.day, sked.time, sked.freq, sked.pa, sked.pb, sked.notes};
}

class ParseSkedLineTest : public ::testing::TestWithParam<LineCase> {};

// Each field counts only when a comma follows it. In NoFinalComma the notes have none, so they
// come back empty, and "QQ1EME,QQ2SKY" yields no field at all.
TEST_P(ParseSkedLineTest, TakesTheFieldsThatACommaFollows) {
  const SkedRecord sked = ParseSkedLine(GetParam().line);
  EXPECT_EQ(FieldsOf(sked), GetParam().fields);
  // A parsed record is unkeyed: its key is 0 until the table computes keys.
  EXPECT_EQ(sked.key, 0);
  EXPECT_TRUE(sked.summary.empty());
}

// 200 characters; the comma after the notes stands at character 88.
const std::string kLongLine = "QQ1EME" + std::string(24, 'X') + ",QQ2SKY,12,15,1400,144,A,B," +
                              std::string(30, 'N') + "," + std::string(111, 'Z') + ",";

// The widths shown by FieldsCutToTheirWidths are 12 for the station, 2 for mo and day, 4 for time
// and freq, 1 for pa and pb, and 30 for the notes. In kLongLine the notes' comma lies beyond
// character 80, so only the notes drop out.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseSkedLineTest,
    ::testing::Values(
        LineCase{"Complete",
                 "QQ1EME,QQ2SKY,12,15,1400,144,A,B,FIRST TRY,",
                 {"QQ2SKY", "12", "15", "1400", "144", "A", "B", "FIRST TRY"}},
        LineCase{"FullNotesAfterTwelveCharacterStationAndCall",
                 "QQ1EMEXXXXXX,QQ2SKYXXXXXX,12,15,1400,1296,A,B,"
                 "NOTES RUNNING TO THIRTY CHARS,",
                 {"QQ2SKYXXXXXX", "12", "15", "1400", "1296", "A", "B",
                  "NOTES RUNNING TO THIRTY CHARS"}},
        LineCase{"NoFinalComma",
                 "QQ1EME,QQ2SKY,12,15,1400,144,A,B,NOTES",
                 {"QQ2SKY", "12", "15", "1400", "144", "A", "B", ""}},
        LineCase{"StationWithoutComma", "QQ1EME,QQ2SKY", {"", "", "", "", "", "", "", ""}},
        LineCase{"NoCommaAtAll", "JUST SOME TEXT", {"", "", "", "", "", "", "", ""}},
        LineCase{"Empty", "", {"", "", "", "", "", "", "", ""}},
        LineCase{"FieldsCutToTheirWidths",
                 "Q,QQ2SKYTOOLONGCALL,123,456,14000,14400,AB,CD," + std::string(32, 'N') + ",",
                 {"QQ2SKYTOOLON", "12", "45", "1400", "1440", "A", "C", std::string(30, 'N')}},
        LineCase{"OnlyTheFirstEightyCharactersCount",
                 kLongLine,
                 {"QQ2SKY", "12", "15", "1400", "144", "A", "B", ""}},
        LineCase{"ControlAndHighBytesStayAsTheyAre",
                 "QQ1EME,Q\x1B[2J,\x01\x02,\x7F,\xE9\xFF,,,,\r\x07,",
                 {"Q\x1B[2J", "\x01\x02", "\x7F", "\xE9\xFF", "", "", "", "\r\x07"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// An empty pb still takes its comma, a semicolon in the notes passes through unchanged, summary is
// never written, and the line ends in CR LF. The second check shows that parsing the written line
// returns the same fields.
TEST(FormatSkedLineTest, WritesNineCommaTerminatedFieldsWithTheOwnCallFirst) {
  SkedRecord sked;
  sked.station = "QQ2SKY";
  sked.mo = "12";
  sked.day = "15";
  sked.time = "1400";
  sked.freq = "144";
  sked.pa = "A";
  sked.notes = "FIRST; TRY";
  sked.summary = "never stored";
  EXPECT_EQ(FormatSkedLine(sked, kOwnCall), "QQ1EME,QQ2SKY,12,15,1400,144,A,,FIRST; TRY,\r\n");
  EXPECT_EQ(FieldsOf(ParseSkedLine(FormatSkedLine(sked, kOwnCall))), FieldsOf(sked));
}

// '/' and '\\' each become '_', dots stay, and ".SKD" is appended.
TEST(ScheduleFileNameTest, IsTheOwnCallInTheCurrentFolder) {
  EXPECT_EQ(ScheduleFileName("QQ1EME"), "QQ1EME.SKD");
  EXPECT_EQ(ScheduleFileName("QQ1EME/P"), "QQ1EME_P.SKD");
  EXPECT_EQ(ScheduleFileName("..\\QQ1"), ".._QQ1.SKD");
}

// Lines may end in CR LF or in LF alone. The trailing \x1A produces no schedule, and empty text
// gives no schedules.
TEST(ParseScheduleFileTest, ReadsCrLfAndLfLinesAndDropsTheEndOfFileMark) {
  const ScheduleFileContents contents =
      ParseScheduleFile("QQ1EME,A,,,,,,,,\r\nQQ1EME,B,,,,,,,,\nQQ1EME,C,,,,,,,,\r\n\x1A");
  ASSERT_EQ(contents.skeds.size(), 3u);
  EXPECT_EQ(contents.skeds[2].station, "C");
  EXPECT_TRUE(contents.unloadedLines.empty());
  EXPECT_TRUE(ParseScheduleFile("").skeds.empty());
}

// Of 10000 lines, 99 become schedules and the other 9901 are kept in order as text without their
// line ends.
TEST(ParseScheduleFileTest, KeepsTheLinesBeyondTheNinetyNinthUnparsed) {
  std::string text;
  for (int i = 1; i <= 10000; ++i) text += "QQ1EME,S" + std::to_string(i) + ",,,,,,,,\r\n";
  const ScheduleFileContents contents = ParseScheduleFile(text);
  ASSERT_EQ(contents.skeds.size(), 99u);
  EXPECT_EQ(contents.skeds.back().station, "S99");
  ASSERT_EQ(contents.unloadedLines.size(), 9901u);
  EXPECT_EQ(contents.unloadedLines.front(), "QQ1EME,S100,,,,,,,,");
}

// A station folder and a scripted PC.
class ScheduleFileTest : public ::testing::Test {
 protected:
  // Audio alerts are on unless a test turns them off; the morse timing is the same one MorseSpans
  // uses, so the recorded sounds can be compared.
  void Load(bool audioAlertsOn = true) {
    LoadSchedules(m.pc, table, kOwnCall, {audioAlertsOn, morse});
  }
  // Plays the word on a separate machine to get the sound spans an alert should leave on m's
  // speaker.
  std::vector<platform::headless::SoundSpan> MorseSpans(std::string_view word) const {
    HeadlessMachine other;
    screen::MorseWord(other.pc, morse, word);
    return other.speaker.Spans();
  }
  // Schedule lines S<from>..S<to>, each with time 1000+i. For example, i=3 gives "1003", which
  // LoadsTheLinesInFileOrderUnkeyed checks.
  static std::string Lines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) {
      text +=
          "QQ1EME,S" + std::to_string(i) + ",12,15," + std::to_string(1000 + i) + ",144,,,N,\r\n";
    }
    return text;
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  screen::MorseTiming morse{60, 700};
  ScheduleTable table;
};

// Entries left from before are dropped, so only the blank entry line remains. A missing file is
// flagged and sounds no alert.
TEST_F(ScheduleFileTest, AMissingFileLeavesOnlyTheEntryLine) {
  table.entries.resize(5);
  Load();
  EXPECT_EQ(table.Count(), 1);
  EXPECT_TRUE(table.noScheduleFile);
  EXPECT_TRUE(m.speaker.Spans().empty());
}

// An existing empty file clears noScheduleFile even though it holds no schedule.
TEST_F(ScheduleFileTest, AnEmptyFileLoadsNoSchedules) {
  folder.Write(kFile, "");
  Load();
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(table.SkedCount(), 0);
  EXPECT_FALSE(table.noScheduleFile);
}

// Loading keeps file order and leaves the keys at 0; only the entry line gets kBlankSkedKey.
TEST_F(ScheduleFileTest, LoadsTheLinesInFileOrderUnkeyed) {
  folder.Write(kFile, Lines(1, 3));
  Load();
  ASSERT_EQ(table.SkedCount(), 3);
  EXPECT_EQ(table.entries[0].station, "S1");
  EXPECT_EQ(table.entries[2].time, "1003");
  EXPECT_EQ(table.entries[0].key, 0);
  EXPECT_TRUE(table.EntryLine().station.empty());
  EXPECT_EQ(table.EntryLine().key, kBlankSkedKey);
}

// 120 lines leave 21 unloaded. The message reads every key up to Esc, so the typed "x" and
// extended key 59 do not end it, and the alert plays "SOF" in morse.
TEST_F(ScheduleFileTest, MoreThanNinetyNineLinesShowTheOverflowAndWaitForEsc) {
  folder.Write(kFile, Lines(1, 120));
  m.script.Type("x");
  m.script.ExtendedKey(59);
  m.script.Key(kEsc);
  Load();

  EXPECT_EQ(table.SkedCount(), 99);
  EXPECT_EQ(table.unloadedLines.size(), 21u);
  EXPECT_EQ(m.Text(24, 8, 38), "You have more than 100 schedules!! (?)");
  EXPECT_EQ(m.Text(24, 9, 36), "  (the first 100 skeds are loaded...");
  EXPECT_EQ(m.Text(24, 10, 34), "   skeds beyond that point are not");
  EXPECT_EQ(m.Text(24, 11, 29), "       available to KELVORA.)");
  EXPECT_EQ(m.Text(24, 12, 37), "   They stay in the schedule file and");
  EXPECT_EQ(m.Text(24, 13, 37), "   are written back when it is saved.");
  EXPECT_EQ(m.Text(24, 14, 31), "     Press <Esc> to continue...");
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("SOF"));
  EXPECT_TRUE(m.script.Finished()) << "every key up to Esc was read";
}

// 100 lines already overflow by one; with alerts off the message still waits for Esc but makes no
// sound.
TEST_F(ScheduleFileTest, TheOverflowIsSilentWithoutAudioAlerts) {
  folder.Write(kFile, Lines(1, 100));
  m.script.Key(kEsc);
  Load(false);
  EXPECT_EQ(table.unloadedLines.size(), 1u);
  EXPECT_TRUE(m.speaker.Spans().empty());
}

// Loading must not wait here, because the script holds no key at all.
TEST_F(ScheduleFileTest, ExactlyNinetyNineLinesAreNoOverflow) {
  folder.Write(kFile, Lines(1, 99));
  Load();  // a message would wait for a key the script does not have
  EXPECT_EQ(table.SkedCount(), 99);
}

// The saved file equals the loaded one byte for byte, unloaded lines included. The backup holds
// the same text, because the file it replaced was that text.
TEST_F(ScheduleFileTest, SavingWritesTheSchedulesAndTheLinesThatWereNotLoaded) {
  const std::string file = Lines(1, 10000);
  folder.Write(kFile, file);
  m.script.Key(kEsc);
  Load();
  ASSERT_FALSE(SaveSchedules(table, kOwnCall).has_value());
  EXPECT_EQ(folder.Read(kFile), file);
  EXPECT_EQ(folder.Read(std::string(kSkedBackupFile)), file);
}

// Three bad lines and one empty line come before 100 good ones, making 104 lines. Each load
// overflows, so each needs its own Esc. Across the load, save and load, the count is unchanged,
// control bytes survive in the fields, and the empty line loads as an empty schedule.
TEST_F(ScheduleFileTest, BadLinesSurviveALoadAndSave) {
  const std::string bad = "no commas at all\r\n" + std::string(200, 'Z') + "\r\n" +
                          "QQ1EME,\x1B[31m,\x01,\x02,\xFF\xFE,,,,\x07\x08,\r\n\r\n";
  folder.Write(kFile, bad + Lines(1, 100));
  m.script.Key(kEsc);
  Load();
  ASSERT_FALSE(SaveSchedules(table, kOwnCall).has_value());
  m.script.Key(kEsc);
  Load();
  ASSERT_EQ(table.SkedCount() + static_cast<int>(table.unloadedLines.size()), 104)
      << "no line is lost";
  EXPECT_EQ(table.entries[2].station, "\x1B[31m");
  EXPECT_EQ(table.entries[2].notes, "\x07\x08");
  EXPECT_EQ(table.entries[3].station, "");
  EXPECT_EQ(table.unloadedLines.back(), "QQ1EME,S100,12,15,1100,144,,,N,");
}

// After two saves the backup holds the second version, not the "ancient" file it held before, and
// no temporary file remains.
TEST_F(ScheduleFileTest, SavingTwiceKeepsOnlyTheLastVersionAsBackup) {
  folder.Write(kFile, Lines(1, 2));
  folder.Write(std::string(kSkedBackupFile), "ancient\r\n");
  Load();
  table.entries[0].notes = "SECOND";
  ASSERT_FALSE(SaveSchedules(table, kOwnCall).has_value());
  const std::string second = folder.Read(kFile);
  table.entries[0].notes = "THIRD";
  ASSERT_FALSE(SaveSchedules(table, kOwnCall).has_value());

  EXPECT_EQ(folder.Read(std::string(kSkedBackupFile)), second);
  EXPECT_EQ(folder.Read(kFile).substr(0, 36), "QQ1EME,S1,12,15,1001,144,,,THIRD,\r\nQ");
  EXPECT_FALSE(folder.Exists(std::string(kSkedTemporaryFile)));
}

// With no schedule file there is nothing to back up, so the older backup stays as it was; the save
// then clears noScheduleFile.
TEST_F(ScheduleFileTest, TheFirstSaveCreatesTheFileAndKeepsAnOldBackup) {
  Load();
  ASSERT_TRUE(table.noScheduleFile);
  folder.Write(std::string(kSkedBackupFile), "older\r\n");
  table.EntryLine().station = "QQ2SKY";
  ASSERT_TRUE(AddEntryLine(table));
  ASSERT_FALSE(SaveSchedules(table, kOwnCall).has_value());
  EXPECT_EQ(folder.Read(kFile), "QQ1EME,QQ2SKY,,,,,,,,\r\n");
  EXPECT_EQ(folder.Read(std::string(kSkedBackupFile)), "older\r\n");
  EXPECT_FALSE(table.noScheduleFile) << "from now on there is a schedule file";
}

// The failure comes back as the temporary file's name and the system's error text. The schedule
// file, the backup and the unsaved change in the table are all left as they were.
TEST_F(ScheduleFileTest, AFailedSaveLeavesBothOldFilesAndTheTable) {
  folder.Write(kFile, Lines(1, 2));
  folder.Write(std::string(kSkedBackupFile), "older\r\n");
  Load();
  table.entries[0].notes = "CHANGED";
  // The new file cannot be made: its name is taken by a folder.
  std::filesystem::create_directory(folder.Path() / std::string(kSkedTemporaryFile));

  const std::optional<std::string> failure = SaveSchedules(table, kOwnCall);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "KVSKD.TMP: Is a directory");
  EXPECT_EQ(folder.Read(kFile), Lines(1, 2));
  EXPECT_EQ(folder.Read(std::string(kSkedBackupFile)), "older\r\n");
  EXPECT_EQ(table.entries[0].notes, "CHANGED");
}

// The first append creates the file and clears noScheduleFile; the second adds a line after it.
// Empty fields appear as nothing between commas.
TEST_F(ScheduleFileTest, AppendingAddsOneLineAndCreatesTheFileWhenNeeded) {
  Load();
  SkedRecord sked;
  sked.station = "QQ2SKY";
  sked.time = "1400";
  sked.pa = "A";
  AppendSchedule(table, sked, kOwnCall);
  EXPECT_FALSE(table.noScheduleFile);
  AppendSchedule(table, sked, kOwnCall);
  EXPECT_EQ(folder.Read(kFile), "QQ1EME,QQ2SKY,,,1400,,A,,,\r\nQQ1EME,QQ2SKY,,,1400,,A,,,\r\n");
}

// The schedule file's name is taken by a folder, so the append throws ProgramExit with code 101
// and a message naming the file.
TEST_F(ScheduleFileTest, AnAppendThatCannotBeWrittenEndsTheProgram) {
  std::filesystem::create_directory(folder.Path() / kFile);
  try {
    AppendSchedule(table, SkedRecord{}, kOwnCall);
    FAIL() << "the append went through";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 101);
    EXPECT_EQ(exit.detail, "QQ1EME.SKD cannot be written.");
  }
}

}  // namespace
}  // namespace kv::skeds
