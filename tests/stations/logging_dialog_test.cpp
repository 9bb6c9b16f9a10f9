/*
 * Tests the contact-logging dialog in two ways: FormatLogLine turning a LogRecord into a
 * fixed-width 79-character line, and LogContact run on a scripted headless machine, checking the
 * LOG.KV file and the screen afterwards. The fixture fills LoggingSettings with audio alerts,
 * Morse timing, a cursor shape and a help callback that records topics. Each test queues keys on
 * m.script and then calls Log. When the script runs out while the dialog waits, ScriptExhausted is
 * thrown, so a test can inspect the screen at that prompt. ScriptedView replaces the text rows to
 * record the order of view calls, and AppendLogLine is called directly to test the retry path.
 */
#include "stations/logging_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace kv::stations {
namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessMachine;
using platform::headless::ScriptExhausted;

// The layout checked below is date and time 18, call 12, grid 8, band 6, sent 6, received 7, and
// comments up to column 79. So 30 comment characters starting at 57 keep only 22, and the report
// "5995" keeps its first three characters, "599".
TEST(LogLine, ColumnsPaddingAndCuts) {
  LogRecord r{1993, 1, 5, 5, 7, 144, "QQ4DX", "GG66QK", "5995", "O", std::string(30, 'C')};
  const std::string line = FormatLogLine(r);
  EXPECT_EQ(line.size(), 79u);
  EXPECT_EQ(line.substr(0, 18), "1993-01-05  0507  ");
  EXPECT_EQ(line.substr(18, 12), "QQ4DX       ");
  EXPECT_EQ(line.substr(30, 8), "GG66QK  ");
  EXPECT_EQ(line.substr(38, 6), "144   ");
  EXPECT_EQ(line.substr(44, 6), "599   ");
  EXPECT_EQ(line.substr(50, 7), "O      ");
  EXPECT_EQ(line.substr(57), std::string(22, 'C'));
  // LogLineToBand gives the same line up to the band, without the band's trailing padding.
  EXPECT_EQ(LogLineToBand(r), "1993-01-05  0507  QQ4DX       GG66QK  144");
  r.call = "QQ1LONGCALLSIGN";
  r.band = 10368;
  // A 15-character call is cut to its 12 columns ("QQ1LONGCALLS"), and band 10368 takes 5 of its 6
  // columns.
  EXPECT_EQ(FormatLogLine(r).substr(18, 26), "QQ1LONGCALLSGG66QK  10368 ");
  // The titles stand over their columns; column 45 holds the report sent.
  EXPECT_EQ(kLogTitles.find("Time"), kLogCallColumn - 7);
  // find counts from 0 and the column constants count from 1, hence the minus one on each.
  EXPECT_EQ(kLogTitles.find("Call"), kLogCallColumn - 1);
  EXPECT_EQ(kLogTitles.find("Band"), kLogBandColumn - 1);
  EXPECT_EQ(kLogTitles.find("Sent"), kLogSentColumn - 1);
  EXPECT_EQ(kLogTitles.find("Rcvd"), kLogReceivedColumn - 1);
  EXPECT_EQ(kLogTitles.find("Comments"), kLogCommentsColumn - 1);
}

// A station 2 taken from the directory brings its call and grid, so the dialog asks only for the
// two reports and the comments.
Station2Selection FromDirectory() {
  Station2Selection station2;
  station2.active = true;
  station2.fromDirectory = true;
  station2.fix.call = "QQ4DX";
  station2.fix.grid = "GG66QK";
  return station2;
}

// The call "Grid:" marks a station 2 given by position, so the dialog must also ask the operator
// for a call and a grid.
Station2Selection ByGrid() {
  Station2Selection station2;
  station2.active = true;
  station2.fix.call = "Grid:";
  station2.fix.grid = "JO22";
  return station2;
}

// The settings are set up once per test; each test changes only the script, the folder or the
// view.
class LoggingDialog : public ::testing::Test {
 protected:
  LoggingDialog() {
    settings.dialog.audioAlertsOn = true;
    settings.dialog.morse = screen::SetMorseTiming(700, 20);
    settings.dialog.cursor = {6, 7};
    settings.dialog.help = [this](std::string_view topic) { topics.emplace_back(topic); };
  }
  void Log(const Station2Selection& station2) { LogContact(m.pc, request, station2, settings); }
  // Returns "" when there is no file, so an empty file and no file look the same here; tests that
  // care call folder.Exists.
  std::string LogFile() const { return folder.Exists("LOG.KV") ? folder.Read("LOG.KV") : ""; }

  testing::TempFolder folder;
  HeadlessMachine m;
  LoggingSettings settings;
  // The date, time and band match the record in the formatting test, so kDirectoryLine can be
  // compared in full.
  LogRequest request{1993, 1, 5, 5, 7, 144};
  std::vector<std::string> topics;
};

// The entries are typed in lower case but stored in upper case, and the comments are padded so the
// line is 79 characters.
const std::string kDirectoryLine =
    "1993-01-05  0507  QQ4DX       GG66QK  144   599   O      FIRST QSO             ";

TEST_F(LoggingDialog, AStationFromTheDirectoryNeedsOnlyReportsAndComments) {
  folder.Write("LOG.KV", "earlier\r\n");
  m.script.Type("5995\ro\rfirst qso\r");  // a report of four characters is cut to three
  // A key other than y, n or Enter at "OK to Log?" changes nothing, and Enter takes the default,
  // yes.
  m.script.Key('x');                      // not an answer
  m.script.Key(platform::key::kEnter);
  Log(FromDirectory());
  EXPECT_TRUE(m.script.Finished());
  // The new line is appended after the existing content and ends with CR LF.
  EXPECT_EQ(LogFile(), "earlier\r\n" + kDirectoryLine + "\r\n");
  EXPECT_EQ(m.Text(3, 11, 75), std::string(75, ' '));  // closed: the area cleared
  EXPECT_TRUE(m.pc.screen.cursorShape.Hidden());
}

TEST_F(LoggingDialog, TheDialogRowsAsTheOperatorSeesThem) {
  m.script.Type("599\rO\rFIRST QSO\r");
  // The script ends while the confirmation waits for a key, so the screen still shows the whole
  // dialog.
  EXPECT_THROW(Log(FromDirectory()), ScriptExhausted);  // stopped at "OK to Log?"
  EXPECT_EQ(m.Shown(4, 11, 8), "LOGGING:");
  EXPECT_EQ(m.Shown(22, 11, 18), "OK to Log?  (Y/n) ");
  EXPECT_EQ(m.Shown(4, 12, 65), std::string(kLogTitles));
  EXPECT_EQ(m.Shown(48, 12, 4), "Sent");
  // The two marker characters at columns 3 and 77 bracket the 73 columns of the line shown between
  // them.
  EXPECT_EQ(m.Shown(3, 13, 1), "\x10");
  EXPECT_EQ(m.Shown(77, 13, 1), "\x11");
  EXPECT_EQ(m.Shown(4, 13, 73), kDirectoryLine.substr(0, 73));
  // Column 40 is just past the 18-character prompt that starts at column 22.
  EXPECT_EQ(m.script.Presented().cursorColumn, 40);
  EXPECT_EQ(m.script.Presented().cursorShape, settings.dialog.cursor);
}

TEST_F(LoggingDialog, ReportsAreTypedUnderTheirTitles) {
  m.script.Type("59");
  EXPECT_THROW(Log(FromDirectory()), ScriptExhausted);
  // The sent report appears at column 48, under the "Sent" title, while the call stays at column
  // 22.
  EXPECT_EQ(m.Shown(48, 13, 2), "59");
  EXPECT_EQ(m.Shown(22, 13, 5), "QQ4DX");
}

TEST_F(LoggingDialog, AStationByGridIsTypedAndStaysAsItWasEvenAfterARedo) {
  folder.Write("LOG.KV", "");
  const Station2Selection station2 = ByGrid();
  // First pass: Esc in the report brings up the redo question, where 'x' is ignored and Enter
  // redoes from empty entries. Second pass: "n" at the confirmation offers the redo again, and
  // Enter takes it. Third pass: "y" logs.
  m.script.Type("qq9zz\rjo22aa\r");
  m.script.Key(platform::key::kEsc);  // in the report: the redo question
  m.script.Key('x');
  m.script.Key(platform::key::kEnter);  // again, from empty entries
  // Here sent is 55, received is 44, the comments are left empty, and "n" refuses to log.
  m.script.Type("qq8yy\rkp20\r55\r44\r\rn");
  m.script.Key(platform::key::kEnter);  // a "no" also offers the redo
  m.script.Type("qq7xx\rio91\r1\r2\rok\ry");
  Log(station2);
  EXPECT_TRUE(m.script.Finished());
  EXPECT_EQ(LogFile(), "1993-01-05  0507  QQ7XX       IO91    144   1     2      OK" +
                           std::string(20, ' ') + "\r\n");
  // The call and grid typed by the operator go only into the log line; the selection passed in
  // keeps "Grid:" and "JO22".
  EXPECT_EQ(station2.fix.call, "Grid:");
  EXPECT_EQ(station2.fix.grid, "JO22");
}

TEST_F(LoggingDialog, EscAndThenEscLogsNothing) {
  // Esc in the first entry brings up the redo question, and the second Esc gives up, so the log
  // file is never created.
  m.script.Key(platform::key::kEsc);
  m.script.Key(platform::key::kEsc);
  Log(FromDirectory());
  EXPECT_FALSE(folder.Exists("LOG.KV"));
}

TEST_F(LoggingDialog, WithoutALogFileAsksBeforeCreatingIt) {
  m.script.Type("599\rO\rFIRST QSO\ry");
  EXPECT_THROW(Log(FromDirectory()), ScriptExhausted);
  // The first run stops at the question about creating the file; nothing has been created yet.
  EXPECT_EQ(m.Shown(22, 11, 41), "Log File does not exist! Create it (Y/n)?");
  EXPECT_FALSE(m.speaker.Spans().empty());  // the Morse question mark
  EXPECT_FALSE(folder.Exists("LOG.KV"));

  // "y" confirms the line and "n" refuses to create the file, so nothing is written.
  m.script.Type("599\rO\rFIRST QSO\ryn");
  Log(FromDirectory());
  EXPECT_FALSE(folder.Exists("LOG.KV"));  // "n": nothing written, no file

  // Enter at the create question takes its default, yes, so the file is created and holds only the
  // new line.
  m.script.Type("599\rO\rFIRST QSO\ry\r");
  Log(FromDirectory());
  EXPECT_EQ(LogFile(), kDirectoryLine + "\r\n");
}

TEST_F(LoggingDialog, AWriteThatFailsSaysWhyKeepsTheLineAndLetsTheOperatorGiveUp) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Writes through this link fail with ENOSPC, whose system message appears in the dialog.
  fs::create_symlink("/dev/full", "LOG.KV");  // every write: no space left on device
  m.script.Type("599\rO\rFIRST QSO\ry");
  m.script.Key(platform::key::kEnter);  // try again: fails again
  EXPECT_THROW(Log(FromDirectory()), ScriptExhausted);
  // The failure message and the retry question are shown, and the line waiting to be written stays
  // on row 13.
  EXPECT_EQ(m.Shown(4, 11, 43), "LOG.KV not written: No space left on device");
  EXPECT_EQ(m.Shown(4, 12, 47), "RETURN to try again, ESC to give the contact up");
  EXPECT_EQ(m.Shown(4, 13, 73), kDirectoryLine.substr(0, 73));

  m.script.Type("599\rO\rFIRST QSO\ry");
  // Esc at the retry question gives the contact up, and Log returns normally.
  m.script.Key(platform::key::kEsc);
  Log(FromDirectory());
  EXPECT_TRUE(m.script.Finished());
}

TEST_F(LoggingDialog, AShortWriteLeavesTheLogAsItWas) {
  const std::string earlier = std::string(79, 'E') + "\r\n";
  folder.Write("LOG.KV", earlier);
  m.script.Type("599\rO\rFIRST QSO\ry");
  m.script.Key(platform::key::kEsc);
  {
    // The limit leaves room for 40 of the 81 new bytes. The scope ends before LogFile reads, and
    // the log must still equal the earlier content, so no part of the line may remain after the
    // failed append.
    const testing::FileSizeLimit limit(earlier.size() + 40);  // half a line fits
    Log(FromDirectory());
  }
  EXPECT_EQ(LogFile(), earlier);
}

// A view that answers from a script of its own, for the parts of the dialog that do not
// depend on the screen: the graphics display plugs in the same way.
class ScriptedView : public LogDialogView {
 public:
  void Open() override { calls.push_back("open"); }
  void ShowLine(const std::string& line, const LogRecord&) override {
    calls.push_back("line " + line);
  }
  // Hands out the entries in order; at() throws if the dialog asks for more than the test
  // supplied.
  std::string ReadEntry(LogField field, const LogRecord&) override {
    calls.push_back("entry " + std::to_string(static_cast<int>(field)));
    return entries.at(next++);
  }
  // Records the comments of the record being confirmed, then always answers yes.
  bool ConfirmLog(const std::string&, const LogRecord& record) override {
    calls.push_back("ok? " + record.comments);
    return true;
  }
  // Never redoes and always agrees to create the file, so the flow goes straight through.
  bool AskToRedo() override { return false; }
  bool AskToCreateLogFile() override { return true; }
  // Runs onRetry before answering yes, which lets a test remove the cause of the failure between
  // attempts.
  bool AskToRetryWrite(std::string_view reason) override {
    calls.push_back("retry? " + std::string(reason));
    if (onRetry) onRetry();
    return true;
  }
  void Close() override { calls.push_back("close"); }

  std::vector<std::string> entries;
  std::size_t next = 0;
  std::vector<std::string> calls;
  std::function<void()> onRetry;
};

TEST_F(LoggingDialog, ARetryAfterTheCauseIsGoneWritesTheLine) {
  // A directory named LOG.KV makes the first open fail. onRetry removes it, so the second attempt
  // succeeds and only one retry is asked.
  fs::create_directory("LOG.KV");  // in the way
  ScriptedView view;
  view.onRetry = [] { fs::remove("LOG.KV"); };
  EXPECT_TRUE(AppendLogLine(view, "SHORT"));
  EXPECT_EQ(view.calls.size(), 1u);
  EXPECT_EQ(view.calls[0].substr(0, 7), "retry? ");
  // AppendLogLine pads "SHORT" to 79 columns and adds CR LF.
  EXPECT_EQ(LogFile(), "SHORT" + std::string(74, ' ') + "\r\n");
}

TEST_F(LoggingDialog, TheGraphicsViewTakesThePlaceOfTheTextRows) {
  ScriptedView view;
  view.entries = {"QQ9ZZ", "JO22", "5", "5", "HI"};
  settings.graphicsView = &view;
  // The text screen is saved to show that the graphics view draws nothing on it.
  const platform::ScreenBytes before = m.pc.screen.cells;
  Log(ByGrid());
  // The first line holds only the date and time. After the call and grid (entries 0 and 1), the
  // line is shown again with call, grid and band, and then the two reports and the comments are
  // read. Each entry number is the LogField value cast to int.
  EXPECT_EQ(view.calls,
            (std::vector<std::string>{"open", "line 1993-01-05  0507  ", "entry 0", "entry 1",
                                      "line 1993-01-05  0507  QQ9ZZ       JO22    144", "entry 2",
                                      "entry 3", "entry 4", "ok? HI", "close"}));
  EXPECT_TRUE(m.pc.screen.cells == before);
  EXPECT_EQ(LogFile().substr(0, 59), "1993-01-05  0507  QQ9ZZ       JO22    144   5     5      HI");
}

}  // namespace
}  // namespace kv::stations
