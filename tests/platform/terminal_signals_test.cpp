#include "platform/terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <chrono>
#include <ostream>
#include <string>

#include "platform/program_exit.h"
#include "platform/terminal/terminal_frontend.h"
#include "tests/platform/pty_child.h"
#include "tests/platform/test_screens.h"

namespace kv::platform {
namespace {

using namespace std::chrono_literals;

TextScreen ScreenWith(std::string_view text) {
  TextScreen screen = test::BlankScreen();
  test::Put(screen, 3, 2, text, 0x07);
  return screen;
}

// The child shows HELLO and reads keys until a break (exit 0) or a time limit (exit 2).
int ShowHelloUntilBreak() {
  TerminalFrontend frontend;
  frontend.Present(ScreenWith("HELLO"));
  KeyRing keys;
  MouseDriver mouse;
  const auto end = std::chrono::steady_clock::now() + 5s;
  try {
    while (std::chrono::steady_clock::now() < end) {
      frontend.Poll(keys, mouse, 100ms);
      keys.Clear();
    }
  } catch (const ProgramExit&) {
    frontend.Shutdown(ScreenWith("BYE"));
    return 0;
  }
  return 2;
}

bool Cooked(const termios& mode) {
  return (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
}

struct EndingSignal {
  const char* name;
  int signal;
};

void PrintTo(const EndingSignal& c, std::ostream* os) {
  *os << c.name;
}

class EndingSignalTest : public ::testing::TestWithParam<EndingSignal> {};

// A signal that ends the program still ends it, as the signal, with the terminal put back.
TEST_P(EndingSignalTest, EndsTheProgramWithTheTerminalRestored) {
  PtyChild child(ShowHelloUntilBreak);
  ASSERT_TRUE(child.WaitFor("HELLO"));
  kill(child.Pid(), GetParam().signal);
  const int status = child.Finish();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  const std::size_t hello = child.Output().find("HELLO");
  EXPECT_NE(child.Output().find("\x1b[?2004l\x1b[?25h\x1b[?7h\x1b[?1049l", hello),
            std::string::npos);
  EXPECT_TRUE(Cooked(child.Mode()));
}

INSTANTIATE_TEST_SUITE_P(
    TerminalSignals, EndingSignalTest,
    ::testing::Values(EndingSignal{"Quit", SIGQUIT}, EndingSignal{"User1", SIGUSR1},
                      EndingSignal{"User2", SIGUSR2}, EndingSignal{"BrokenPipe", SIGPIPE},
                      EndingSignal{"Alarm", SIGALRM}, EndingSignal{"CpuLimit", SIGXCPU},
                      EndingSignal{"FileSizeLimit", SIGXFSZ},
                      EndingSignal{"VirtualAlarm", SIGVTALRM}, EndingSignal{"Profiling", SIGPROF},
                      EndingSignal{"RealTime", SIGRTMIN + 2}, EndingSignal{"Segfault", SIGSEGV}),
    [](const auto& info) { return std::string(info.param.name); });

// A stop (the shell's Ctrl+Z, kill -TSTP, or Ctrl+Z typed in the program) hands the terminal
// back first; once the program runs again it takes raw mode and its screen back and repaints
// it whole. The child here is the leader of a process group no shell controls, so the stop
// itself passes at once: the e2e tests stop it for real under a shell.
class StopTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StopTest, HandsTheTerminalBackAndRepaintsOnContinue) {
  PtyChild child(ShowHelloUntilBreak);
  ASSERT_TRUE(child.WaitFor("HELLO"));
  const std::size_t shown = child.Output().size();
  if (std::string(GetParam()) == "Signal") {
    kill(child.Pid(), SIGTSTP);
  } else {
    child.Write("\x1a");
  }
  ASSERT_TRUE(child.WaitFor("\x1b[?1049l", shown)) << "the terminal handed back";
  const std::size_t restored = child.Output().find("\x1b[?1049l", shown);
  ASSERT_TRUE(child.WaitFor("\x1b[?1049h", restored)) << "the alternate screen again";
  EXPECT_TRUE(child.WaitFor("HELLO", restored)) << "the screen repainted";
  child.Collect(50ms);
  EXPECT_EQ(child.Mode().c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw again";

  kill(child.Pid(), SIGCONT);  // a continue of its own repaints too
  const std::size_t continued = child.Output().size();
  EXPECT_TRUE(child.WaitFor("HELLO", continued));

  child.Write("\x03");
  const int status = child.Finish();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(Cooked(child.Mode()));
}

INSTANTIATE_TEST_SUITE_P(TerminalSignals, StopTest, ::testing::Values("Signal", "CtrlZ"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kv::platform
