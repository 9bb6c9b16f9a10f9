/*
 * Checks how external programs are started from a command line: which folder they run in, what
 * arguments they get, and how the screen is lent to them and taken back. The fixture fills every
 * row with a distinct letter and keeps a copy, so ExpectScreenBack can prove the cells, a hidden
 * cursor and the full window are restored. Program() writes an executable shell script that
 * records its working folder and arguments into ran.txt. Ran() reads that file back. Failure cases
 * queue a key for the notice to wait on.
 */
#include "shell/program_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "screen/direct_write.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessMachine;

// A station folder with a few programs, a machine showing a screen to come back to, and
// runner settings that find the programs in "bin" (kvtrack's own folder) only.
class ProgramRunner : public ::testing::Test {
 protected:
  ProgramRunner() {
    fs::create_directories("bin");
    // Morse timing is set for the beeps the failure notices sound.
    settings.morse = screen::SetMorseTiming(700, 20);
    settings.cursor = {6, 7};
    // Programs are looked up in "bin" under the temp folder; "bin" was created relative to the
    // current folder.
    settings.places.ownFolder = (folder.Path() / "bin").string();
    settings.screenCopy = &copy;
    for (int row = 1; row <= 25; ++row) {
      // Row r is filled with letter 'a'+r at attribute 0x1E, so any cell changed and not restored
      // shows up against `before`.
      screen::WriteCharsAt(m.pc, 1, row, 80, static_cast<std::uint8_t>('a' + row), 0x1E);
    }
    m.pc.screen.cursorShape = {0x20, 0};
    before = m.pc.screen.cells;
  }

  // A program that writes its folder and arguments, one a line, into "ran.txt" here.
  void Program(const std::string& path) {
    // A bare name has an empty parent path, so "." is used instead.
    fs::create_directories(fs::path(path).parent_path().empty() ? "."
                                                                : fs::path(path).parent_path());
    // ran.txt is given as an absolute path, so the script can record into it whatever folder the
    // runner starts it in.
    folder.Write(path, "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > '" +
                           (folder.Path() / "ran.txt").string() + "'\n");
    // The execute bits are what let the runner start it. LOCKED.EXE below omits them on purpose.
    fs::permissions(path, fs::perms(0755));
  }
  // An empty string means the program never ran.
  std::string Ran() const { return folder.Exists("ran.txt") ? folder.Read("ran.txt") : ""; }
  std::string Here(const std::string& path = "") const {
    return path.empty() ? folder.Path().string() : (folder.Path() / path).string();
  }
  void ExpectScreenBack() {
    EXPECT_TRUE(m.pc.screen.cells == before);
    EXPECT_TRUE(m.pc.screen.cursorShape.Hidden());
    EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{1, 1, 80, 25}));
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  RunnerSettings settings;
  screen::ScreenBuffer copy{};
  platform::ScreenBytes before{};
};

// Only upper-case ".EXE" or ".COM" counts, anywhere in the line, even mid-word as in "X.EXE.bak".
// Lower case and other extensions are refused.
TEST(NamesAProgram, OnlyUpperCaseExeOrComAnywhere) {
  EXPECT_TRUE(NamesAProgram("EDIT.EXE"));
  EXPECT_TRUE(NamesAProgram(R"(C:\TOOLS\EDIT.EXE LOG.KV)"));
  EXPECT_TRUE(NamesAProgram("TERM.COM /B"));
  EXPECT_TRUE(NamesAProgram("run X.EXE.bak"));
  EXPECT_FALSE(NamesAProgram("edit.exe"));
  EXPECT_FALSE(NamesAProgram("EDIT.BAT"));
  EXPECT_FALSE(NamesAProgram(""));
}

TEST_F(ProgramRunner, RunsInItsFolderBehindTheShellBannerAndGivesTheScreenBack) {
  Program("tools/showargs");
  // The drive prefix is dropped and the DOS path maps to "tools/showargs" under the folder. The
  // quoted argument stays one word, and the extra argument "more" comes last.
  RunProgram(m.pc, settings, R"(C:TOOLS\SHOWARGS.EXE LOG.KV "two words")", "more");
  EXPECT_EQ(Ran(), Here("tools") + "\n[LOG.KV]\n[two words]\n[more]\n");
  // The screen is lent to the program exactly once and reclaimed exactly once.
  EXPECT_EQ(m.script.LendCount(), 1);
  EXPECT_EQ(m.script.ReclaimCount(), 1);
  // The program started on the cleared screen with the SHELL banner.
  const platform::TextScreen& lent = m.script.LentScreen();
  EXPECT_EQ(lent.Char(18, 2), 218);
  EXPECT_EQ(lent.Char(62, 9), 217);
  EXPECT_EQ(lent.Char(20, 3), 220);  // the S's top, in block letters from column 3
  EXPECT_EQ(lent.Attr(20, 3), 0x07);
  EXPECT_EQ(lent.Char(1, 1), ' ');
  EXPECT_EQ(lent.Attr(1, 1), 0x0F);
  EXPECT_EQ(lent.cursorShape, settings.cursor);
  ExpectScreenBack();
  EXPECT_TRUE(copy == before);  // the third screen buffer held it meanwhile
}

TEST_F(ProgramRunner, ACommandLineWithoutUpperCaseExeOrComDoesNothing) {
  Program("bin/edit");
  RunProgram(m.pc, settings, "edit.exe LOG.KV", "");
  RunProgramKey(m.pc, settings, "EDIT");
  EXPECT_EQ(Ran(), "");
  EXPECT_EQ(m.script.LendCount(), 0);
  ExpectScreenBack();
}

struct FailureCase {
  const char* label;
  const char* commandLine;
  int column;
  const char* line;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.label;
}

class ProgramRunnerFailure : public ProgramRunner,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ProgramRunnerFailure, ShowsTheNoticeThenTheScreenComesBack) {
  const FailureCase& c = GetParam();
  // "LOCKED.EXE" exists but cannot run. "EMPTY" is a folder, which is reported as not found rather
  // than as an error.
  folder.Write("LOCKED.EXE", "#!/bin/sh\n");  // not executable
  fs::create_directories("EMPTY");
  // The notice waits for a key; this queued space lets the test go on.
  m.script.Key(' ');
  const std::string line = c.line;
  RunProgram(m.pc, settings, c.commandLine, "");
  EXPECT_EQ(m.Shown(c.column, 11, static_cast<int>(line.size())), line);
  EXPECT_EQ(m.Shown(1, 1, 10), std::string(10, ' '));
  EXPECT_TRUE(m.script.Finished()) << "the notice waits for a key";
  EXPECT_FALSE(m.speaker.Spans().empty());
  ExpectScreenBack();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ProgramRunnerFailure,
    // The notices centre on the name: 40 - (length + 11) / 2, or + 24 for "Error...".
    ::testing::Values(FailureCase{"Missing", "NOPE.EXE", 31, "NOPE.EXE not found!"},
                      FailureCase{"MissingFolder", R"(C:\NOWHERE\EDIT.EXE)", 24,
                                  "Error trying to Execute EDIT.EXE!"},
                      FailureCase{"NotExecutable", "LOCKED.EXE", 23,
                                  "Error trying to Execute LOCKED.EXE!"},
                      FailureCase{"AFolder", "EMPTY.EXE", 30, "EMPTY.EXE not found!"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      return std::string(info.param.label);
    });

TEST_F(ProgramRunner, UtilitiesStartFromTheOwnFolderInTheCurrentFolderWithoutArguments) {
  Program("bin/kvcfg");
  // The utility runs in the current folder, not in "bin", and gets no arguments.
  RunUtility(m.pc, settings, "KVCFG.EXE");
  EXPECT_EQ(Ran(), Here() + "\n");
  EXPECT_EQ(m.script.LendCount(), 1);
  EXPECT_TRUE(m.script.LentScreen().cells == before);  // no banner: it starts on the menu
}

TEST_F(ProgramRunner, AMissingUtilityShowsTheNotFoundNotice) {
  m.script.Key('x');
  RunUtility(m.pc, settings, "KVCFG.EXE");
  EXPECT_EQ(m.Shown(30, 11, 20), "KVCFG.EXE not found!");
  EXPECT_TRUE(m.script.Finished());
}

TEST_F(ProgramRunner, TheScheduleViewerGetsMonthDayAndTime) {
  Program("bin/kvshwskd");
  // Month and day are zero-padded to two digits, and hour and minute are joined: 3, 7, 14, 5
  // becomes "03", "07", "1405".
  RunScheduleViewer(m.pc, settings, 3, 7, 14, 5);
  EXPECT_EQ(Ran(), Here() + "\n[03]\n[07]\n[1405]\n");
  ExpectScreenBack();
}

TEST_F(ProgramRunner, AProgramKeyKeepsTheGraphicsImageAndStopsTheMousePoll) {
  Program("bin/edit");
  std::vector<std::string> calls;
  settings.saveGraphicsImage = [&] { calls.push_back("save"); };
  settings.restoreGraphicsImage = [&] { calls.push_back("restore"); };
  settings.mousePollOff = [&] { calls.push_back("mouse off"); };
  settings.mousePollOn = [&] { calls.push_back("mouse on"); };
  RunProgramKey(m.pc, settings, "EDIT.EXE LOG.KV");
  EXPECT_EQ(Ran(), Here() + "\n[LOG.KV]\n");
  // The graphics image is saved before the mouse poll stops and restored after it restarts,
  // nesting around the program run.
  EXPECT_EQ(calls, (std::vector<std::string>{"save", "mouse off", "mouse on", "restore"}));
}

}  // namespace
}  // namespace kv::shell
