#include "platform/terminal/terminal_frontend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/program_exit.h"
#include "tests/platform/pty_child.h"
#include "tests/platform/test_screens.h"

namespace kv::platform {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

TEST(TerminalFrontendTest, RefusesToRunWithoutATerminal) {
  int savedStdin = dup(STDIN_FILENO);
  int devNull = open("/dev/null", O_RDONLY);
  ASSERT_GE(devNull, 0);
  dup2(devNull, STDIN_FILENO);
  try {
    TerminalFrontend frontend("kvtrack");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "kvtrack needs a terminal");
  }
  dup2(savedStdin, STDIN_FILENO);
  close(savedStdin);
  close(devNull);
}

TextScreen ScreenWith(std::string_view text) {
  TextScreen screen = test::BlankScreen();
  test::Put(screen, 3, 2, text, 0x07);
  return screen;
}

// How the child asks for keys: waiting up to 100 ms, or looking without waiting (as a
// screen that works between looks does) every 2 ms.
enum class Looks { kWaiting, kWithoutWaiting };

// Runs in the child on the pseudo-terminal: shows a screen, expects a, Up and Esc, then
// a break. Exit code 0 when all came as expected.
int ExpectKeysThenBreak(Looks looks) {
  int code = 1;
  TerminalFrontend frontend;
  frontend.Present(ScreenWith("HELLO"));
  KeyRing keys;
  MouseDriver mouse;
  std::vector<KeyWord> got;
  try {
    auto end = SteadyClock::now() + 5s;
    while (SteadyClock::now() < end) {
      if (looks == Looks::kWaiting) {
        frontend.Poll(keys, mouse, 100ms);
      } else {
        frontend.Poll(keys, mouse, 0ms);
        usleep(2000);
      }
      while (auto key = keys.Pop()) got.push_back(*key);
    }
    code = 2;  // no break came
  } catch (const ProgramExit& e) {
    bool keysRight = got == std::vector<KeyWord>{{'a', 0x1E}, {0, 72}, {27, 1}};
    code = e.code == kUserBreakExitCode && keysRight ? 0 : 3;
  }
  frontend.Shutdown(ScreenWith("BYE"));
  return code;
}

struct ChildRun {
  int exitCode = -1;
  std::string output;
  termios finalMode{};
};

// Drives the child through the pseudo-terminal's master side; `breakBy` ends it.
ChildRun RunOnPty(const std::function<void(const PtyChild& child)>& breakBy,
                  Looks looks = Looks::kWaiting) {
  PtyChild child([looks] { return ExpectKeysThenBreak(looks); });
  EXPECT_TRUE(child.WaitFor("HELLO"));
  child.Write("a\x1b[A");
  child.Collect(100ms);
  child.Write("\x1b");  // Esc alone: the short wait decides
  child.Collect(200ms);
  EXPECT_EQ(child.Mode().c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw while running";
  breakBy(child);
  ChildRun run;
  const int status = child.Finish();
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = child.Output();
  run.finalMode = child.Mode();
  return run;
}

void ExpectRestoredAfter(const ChildRun& run) {
  EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(run.output);
  EXPECT_NE(run.output.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(run.output.find("\x1b[?2004h"), std::string::npos) << "pasted text bracketed";
  auto left = run.output.rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  EXPECT_NE(run.output.find("\x1b[?2004l\x1b[?25h\x1b[?7h", left - 30), std::string::npos);
  // The final screen stays on the normal screen.
  EXPECT_NE(run.output.find("BYE", left), std::string::npos);
  EXPECT_EQ(run.output.find("HELLO", left), std::string::npos);
  EXPECT_NE(run.finalMode.c_lflag & ICANON, 0u);
  EXPECT_NE(run.finalMode.c_lflag & ECHO, 0u);
}

TEST(TerminalFrontendTest, KeysArriveAndCtrlCBreaksAndRestores) {
  ExpectRestoredAfter(RunOnPty([](const PtyChild& child) { child.Write("\x03"); }));
}

TEST(TerminalFrontendTest, KeysArriveToLooksWithoutWaiting) {
  ExpectRestoredAfter(
      RunOnPty([](const PtyChild& child) { child.Write("\x03"); }, Looks::kWithoutWaiting));
}

TEST(TerminalFrontendTest, TermSignalBreaksAndRestores) {
  ExpectRestoredAfter(RunOnPty([](const PtyChild& child) { kill(child.Pid(), SIGTERM); }));
}

// The child reads keys the way the programs do, one at a time as each is needed, until
// `count` have come or nothing more comes; exit code 0 when they are `expected`.
int ExpectTyped(const std::string& expected) {
  TerminalFrontend frontend;
  frontend.Present(ScreenWith("READY"));
  KeyRing keys;
  MouseDriver mouse;
  std::string got;
  const auto end = SteadyClock::now() + 5s;
  while (got.size() < expected.size() && SteadyClock::now() < end) {
    frontend.Poll(keys, mouse, keys.Empty() ? 50ms : 0ms);  // as the machine asks for keys
    if (auto key = keys.Pop()) got += static_cast<char>(key->ch);
  }
  frontend.Shutdown(ScreenWith(got));
  return got == expected ? 0 : 1;
}

struct BurstCase {
  const char* name;
  std::string bytes;  // written at once
  std::string typed;  // the characters the program reads
};

void PrintTo(const BurstCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyBurst : public ::testing::TestWithParam<BurstCase> {};

// More keys at once than the 15 of the keyboard ring: none is lost.
TEST_P(KeyBurst, ArrivesWhole) {
  const BurstCase& c = GetParam();
  PtyChild child([&] { return ExpectTyped(c.typed); });
  ASSERT_TRUE(child.WaitFor("READY"));
  child.Write(c.bytes);
  const int status = child.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << ::testing::PrintToString(child.Output().substr(child.Output().rfind("\x1b[?1049l")));
}

INSTANTIATE_TEST_SUITE_P(
    TerminalFrontendTest, KeyBurst,
    ::testing::Values(BurstCase{"FortyTypedKeys", std::string(20, 'q') + std::string(20, 'z'),
                                std::string(20, 'q') + std::string(20, 'z')},
                      BurstCase{"BracketedPasteWithEsc",
                                "\x1b[200~QQ1EME\x1b[A " + std::string(30, '7') + "\r\x1b[201~",
                                "QQ1EME[A " + std::string(30, '7') + "\r"}),
    [](const auto& info) { return std::string(info.param.name); });

// While the terminal is too small to show the screen, a key waits until it is large enough
// again; Ctrl+C still breaks at once.
int ExpectKeyOnlyAtFullSize() {
  TerminalFrontend frontend;
  frontend.Present(ScreenWith("SMALL"));
  KeyRing keys;
  MouseDriver mouse;
  const auto end = SteadyClock::now() + 5s;
  try {
    while (SteadyClock::now() < end) {
      frontend.Poll(keys, mouse, 50ms);
      if (auto key = keys.Pop()) {
        winsize size{};
        ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
        return key->ch == 'h' && size.ws_col == 80 && size.ws_row == 25 ? 0 : 1;
      }
    }
  } catch (const ProgramExit& e) {
    return e.code == kUserBreakExitCode ? 3 : 4;
  }
  return 2;
}

TEST(TerminalFrontendTest, KeysWaitWhileTheTerminalIsTooSmall) {
  PtyChild child(ExpectKeyOnlyAtFullSize, 60, 20);
  ASSERT_TRUE(child.WaitFor("The terminal is 60 x 20."));
  child.Write("h");
  child.Collect(300ms);
  child.Resize(80, 25);
  const int status = child.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(TerminalFrontendTest, CtrlCBreaksWhileTheTerminalIsTooSmall) {
  PtyChild child(ExpectKeyOnlyAtFullSize, 60, 20);
  ASSERT_TRUE(child.WaitFor("The terminal is 60 x 20."));
  child.Write("h\x03");
  const int status = child.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
}

// A pass that changes nothing still asks for a frame; that empty frame must not hold back
// the next one, which a key's effect needs at once.
TEST(TerminalFrontendTest, AFrameThatWritesNothingDelaysNothing) {
  PtyChild child([]() -> int {
    TerminalFrontend frontend;
    frontend.Present(ScreenWith("FIRST"));
    usleep(100000);
    frontend.Present(ScreenWith("FIRST"));
    frontend.Present(ScreenWith("SECOND"));
    _exit(0);  // no later frame: only what was written at once counts
  });
  ASSERT_TRUE(child.WaitFor("FIRST"));
  child.Finish();
  EXPECT_NE(child.Output().find("SECOND"), std::string::npos);
}

// A terminal that cannot place the cursor is refused before anything is written to it; a
// type terminfo does not know gets the basic set (no kitty question, no cursor shapes).
struct TerminalTypeCase {
  const char* name;
  const char* term;
  const char* refusal;  // empty when the type is used
};

void PrintTo(const TerminalTypeCase& c, std::ostream* os) {
  *os << c.name;
}

class TerminalType : public ::testing::TestWithParam<TerminalTypeCase> {};

TEST_P(TerminalType, IsRefusedOrDrivenWithWhatItKnows) {
  const TerminalTypeCase& c = GetParam();
  PtyChild child(
      [] {
        try {
          TerminalFrontend frontend;
          frontend.Present(ScreenWith("RUNNING"));
          KeyRing keys;
          MouseDriver mouse;
          frontend.Poll(keys, mouse, 200ms);
          frontend.Shutdown(ScreenWith("BYE"));
          return 0;
        } catch (const std::runtime_error& e) {
          std::printf("[%s]", e.what());
          std::fflush(stdout);
          return 2;
        }
      },
      80, 25, c.term);
  const int status = child.Finish();
  const std::string refusal = c.refusal;
  if (refusal.empty()) {
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(child.Output().find("RUNNING"), std::string::npos);
    EXPECT_EQ(child.Output().find("\x1b[?u"), std::string::npos);
    EXPECT_EQ(child.Output().find(" q"), std::string::npos);
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(child.Output(),
              "[kvtrack needs a terminal that can place the cursor; " + refusal + "]");
  }
}

INSTANTIATE_TEST_SUITE_P(TerminalFrontendTest, TerminalType,
                         ::testing::Values(TerminalTypeCase{"Unset", nullptr, "TERM is not set"},
                                           TerminalTypeCase{"Dumb", "dumb", "TERM=dumb cannot"},
                                           TerminalTypeCase{"Unknown", "unknown",
                                                            "TERM=unknown cannot"},
                                           TerminalTypeCase{"Printer", "lpr", "TERM=lpr cannot"},
                                           TerminalTypeCase{"NoEntry", "kv-no-such-terminal", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs in the child on the pseudo-terminal: lends the terminal to a "program" that leaves
// it raw with mouse reports on, then takes it back. Exit code 0 when the terminal was
// cooked while lent and raw again after.
[[noreturn]] void RunLendingChild() {
  int code = 1;
  try {
    TerminalFrontend frontend;
    frontend.Present(ScreenWith("BANNER"));
    frontend.ReleaseTerminal();
    termios mode{};
    tcgetattr(STDIN_FILENO, &mode);
    const bool cookedWhileLent = (mode.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
    const std::string_view program = "\x1b[?1000hPROGRAM";
    if (write(STDOUT_FILENO, program.data(), program.size()) < 0) _exit(6);
    mode.c_lflag &= ~(ICANON | ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    frontend.ReclaimTerminal();
    tcgetattr(STDIN_FILENO, &mode);
    const bool rawAgain = (mode.c_lflag & (ICANON | ECHO | ISIG)) == 0;
    frontend.Present(ScreenWith("BACK"));
    KeyRing keys;
    MouseDriver mouse;
    frontend.Poll(keys, mouse, 100ms);
    frontend.Shutdown(ScreenWith("BYE"));
    code = cookedWhileLent && rawAgain ? 0 : 5;
  } catch (...) {
    code = 4;
  }
  _exit(code);
}

TEST(TerminalFrontendTest, LendsTheTerminalWithTheScreenAndTakesItBackSane) {
  PtyChild child([]() -> int { RunLendingChild(); });
  const int status = child.Finish(8s);
  const std::string& output = child.Output();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ::testing::PrintToString(output);
  // Lent: the normal screen, cleared, shows the screen as it stood.
  const auto left = output.find("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  const auto cleared = output.find("\x1b[2J", left);
  const auto banner = output.find("BANNER", left);
  const auto program = output.find("PROGRAM", left);
  ASSERT_NE(program, std::string::npos);
  EXPECT_LT(cleared, banner);
  EXPECT_LT(banner, program);
  // Taken back: the program's mouse reports off, the normal screen cleared (so nothing of
  // the banner or the program stays there under what kvtrack shows at its end), the
  // alternate screen, a full repaint.
  const auto mouseOff = output.find("\x1b[?1000l", program);
  const auto clearedAgain = output.find("\x1b[2J", program);
  const auto entered = output.find("\x1b[?1049h", program);
  ASSERT_NE(mouseOff, std::string::npos);
  EXPECT_LT(mouseOff, entered);
  EXPECT_LT(clearedAgain, entered);
  EXPECT_NE(output.find("BACK", entered), std::string::npos);
}

}  // namespace
}  // namespace kv::platform
