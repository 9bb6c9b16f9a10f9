/*
 * Drives the tracking console through one realtime pass per key and checks the requests that hand
 * control to a dialog or an outside program: the logging dialog, the utilities menu, the
 * configuration program, the numbered program keys and the schedule viewer. Each test scripts the
 * dialog's keys in advance, then types the key that opens it, so the dialog consumes them within
 * the same pass. Outside programs are shell scripts made by Program that record their working
 * folder and arguments, which Ran reads back and deletes. Screen snapshots taken before a request
 * show that the console is restored afterwards.
 */
#include "shell/dialog_requests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/system_clock_reading.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessMachine;
namespace scan = platform::scan;

// A configuration whose program keys 1, 2 and 20 are set.
std::string ConfigurationWithProgramKeys() {
  std::string text =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 0 0 71 0 0\r\n700\r\n20\r\nOff\r\nOn\r\nColor\r\n"
      "0\r\nAll\r\n10\r\n1\r\n3\r\n";
  // The last argument is quoted so the space stays inside one argument, as the expected "[my
  // notes.txt]" line shows.
  text += "TOOLS\\SHOWARGS.EXE LOG.KV \"my notes.txt\"\r\n";
  text += "tools\\showargs.exe\r\n";
  for (int i = 3; i <= 19; ++i) text += "\r\n";
  text += "C:TOOLS\\SHOWARGS.EXE 20\r\n";
  return text;
}

// The tracking console in a station folder where "showargs" writes its folder and
// arguments into "ran.txt".
class DialogRequests : public ::testing::Test {
 protected:
  void Start(const platform::DateTime& at) {
    // The program-key target exists before the configuration is read. Programs in the own folder
    // are made later, only by the tests that need them.
    Program("tools/showargs");
    m.clock.Set(at);
    session.config = ParseConfiguration(ConfigurationWithProgramKeys());
    session.station1.radians = {engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
    ResetSession(session);
    session.morse = screen::SetMorseTiming(700, 20);
    // The own folder is bin under the station folder, which is where the tests create kvcfg and
    // kvshwskd.
    session.programPlaces.ownFolder = (folder.Path() / "bin").string();
    DrawMainScreen(m.pc, session.station1.call, session.station1.grid);
    engine::InitUtcOffset(SystemNow(m.pc), session.config.utcOffset, session.clockOffset);
    // One pass before any key, so each test starts from a console that has already drawn its
    // figures.
    RealtimePass(m.pc, session);
  }
  void Program(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    // The script writes its working folder first, then each argument in brackets on its own line.
    // It writes into ran.txt by absolute path, so the record lands in the station folder whatever
    // folder the program runs in.
    folder.Write(path, "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > '" +
                           (folder.Path() / "ran.txt").string() + "'\n");
    // Mode 0755 makes the script executable. Without it the run would fail and Ran would return an
    // empty string.
    fs::permissions(path, fs::perms(0755));
  }
  std::string Ran() {
    const std::string ran = folder.Exists("ran.txt") ? folder.Read("ran.txt") : "";
    // Removing the record makes each Ran report only the run since the previous call. An empty
    // result means nothing ran.
    fs::remove("ran.txt");
    return ran;
  }
  // One pass with a key typed (the keys the dialogs need queued behind it).
  void Pass(std::uint8_t ch, std::uint8_t scanCode = 0) {
    m.pc.StuffKey(ch, scanCode);
    RealtimePass(m.pc, session);
  }
  void Extended(std::uint8_t scanCode) { Pass(0, scanCode); }
  std::string Here(const std::string& path) const { return (folder.Path() / path).string(); }

  testing::TempFolder folder;
  HeadlessMachine m;
  Session session;
};

TEST_F(DialogRequests, F8LogsAContactOverTheConsoleAndGivesItBack) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  const platform::ScreenBytes before = m.pc.screen.cells;
  // The call, grid, report, O field and remark are typed ahead of F8, followed by yy. The log line
  // shows them in upper case, with band 144 from the configuration and 1200 from the clock.
  m.script.Type("qq9zz\rjo22\r559\rO\rTNX FB\ryy");
  Extended(scan::kF8);
  EXPECT_TRUE(m.script.Finished());
  EXPECT_EQ(folder.Read("LOG.KV"),
            "2000-01-01  1200  QQ9ZZ       JO22    144   559   O      TNX FB" +
                std::string(16, ' ') + "\r\n");
  // The dialog must leave the text screen exactly as it found it. The request flag must also be
  // cleared, or the dialog would reopen on the next pass.
  EXPECT_TRUE(m.pc.screen.cells == before);
  EXPECT_FALSE(session.flags.loggingRequest);
}

TEST_F(DialogRequests, AltLOpensTheSameDialog) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  m.script.Key(platform::key::kEsc);  // leaves the call entry
  m.script.Key(platform::key::kEsc);  // and the dialog
  Extended(scan::kAltL);
  EXPECT_TRUE(m.script.Finished());
  EXPECT_FALSE(folder.Exists("LOG.KV"));
}

TEST_F(DialogRequests, F10OpensTheMenuAndEscGivesTheConsoleBack) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  const platform::ScreenBytes before = m.pc.screen.cells;
  m.script.Key(platform::key::kEsc);
  Extended(scan::kF10);
  EXPECT_EQ(m.script.Presented().Char(31, 1), ' ');  // " KV UTILITIES MENU " was shown
  EXPECT_EQ(m.script.Presented().Char(32, 1), 'K');
  EXPECT_TRUE(m.pc.screen.cells == before);
  EXPECT_FALSE(session.restartRequest);
}

TEST_F(DialogRequests, TheConfigurationProgramMarksARestart) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  // Created after Start, in the own folder. Menu choice 1 runs it from the station folder, as the
  // lone pwd line shows.
  Program("bin/kvcfg");
  m.script.Key('1');
  m.script.Key(platform::key::kEsc);
  Extended(scan::kF10);
  EXPECT_EQ(Ran(), folder.Path().string() + "\n");
  EXPECT_TRUE(session.restartRequest);
  // Returns at once because restartRequest is already set; otherwise the loop would keep waiting
  // for keys.
  RealtimeLoop(m.pc, session);  // ends at once for the restart
}

TEST_F(DialogRequests, ProgramKeysRunTheirConfiguredCommandLines) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  const platform::ScreenBytes before = m.pc.screen.cells;
  Extended(scan::kAltF1);
  EXPECT_EQ(Ran(), Here("tools") + "\n[LOG.KV]\n[my notes.txt]\n");
  EXPECT_TRUE(m.pc.screen.cells == before);
  Extended(scan::kAltF1 + 1);  // lower case: not a program
  EXPECT_EQ(Ran(), "");
  // Ctrl+F1 maps to key 11, so Ctrl+F1 plus 9 is key 20. That key's line names the program with a
  // drive prefix.
  Extended(scan::kCtrlF1 + 9);  // Ctrl+F10: key 20
  EXPECT_EQ(Ran(), Here("tools") + "\n[20]\n");
  Extended(scan::kCtrlF1);  // an empty key does nothing
  // Two, matching the two keys above that ran a program.
  EXPECT_EQ(m.script.LendCount(), 2);
}

TEST_F(DialogRequests, QuestionMarkAndSlashStartTheViewerAtTheDisplayedTime) {
  Program("bin/kvshwskd");
  Start({2000, 3, 7, 2, 14, 5, 30, 0});
  Pass('?');
  // The arguments are the month, day and hour-minute of the displayed time, so 2000-03-07 14:05:30
  // gives 03, 07 and 1405.
  EXPECT_EQ(Ran(), folder.Path().string() + "\n[03]\n[07]\n[1405]\n");
  RealtimePass(m.pc, session);
  // D moves the displayed date one day forward, so the same time gives day 08 when the viewer next
  // starts.
  Pass('D');  // a day on: the viewer follows the displayed date
  Pass('/');
  EXPECT_EQ(Ran(), folder.Path().string() + "\n[03]\n[08]\n[1405]\n");
}

}  // namespace
}  // namespace kv::shell
