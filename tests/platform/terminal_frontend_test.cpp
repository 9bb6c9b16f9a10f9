#include "platform/terminal/terminal_frontend.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/program_exit.h"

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
  TextScreen screen;
  for (int i = 0; i < kScreenBytes; i += 2) {
    screen.cells[i] = ' ';
    screen.cells[i + 1] = 0x07;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.Char(3 + static_cast<int>(i), 2) = static_cast<std::uint8_t>(text[i]);
  }
  screen.cursorShape = {0x20, 0};
  return screen;
}

// Runs in the child on the pseudo-terminal: shows a screen, expects a, Up and Esc, then
// a break. Exit code 0 when all came as expected.
[[noreturn]] void RunChild() {
  int code = 1;
  try {
    TerminalFrontend frontend;
    frontend.Present(ScreenWith("HELLO"));
    KeyRing keys;
    std::vector<KeyWord> got;
    try {
      auto end = SteadyClock::now() + 5s;
      while (SteadyClock::now() < end) {
        frontend.Poll(keys, 100ms);
        while (auto key = keys.Pop()) got.push_back(*key);
      }
      code = 2;  // no break came
    } catch (const ProgramExit& e) {
      bool keysRight = got == std::vector<KeyWord>{{'a', 0x1E}, {0, 72}, {27, 1}};
      code = e.code == kUserBreakExitCode && keysRight ? 0 : 3;
    }
    frontend.Shutdown(ScreenWith("BYE"));
  } catch (...) {
    code = 4;
  }
  _exit(code);
}

struct ChildRun {
  int exitCode = -1;
  std::string output;
  termios finalMode{};
};

// Drives the child through the pseudo-terminal's master side; `breakBy` ends it.
ChildRun RunOnPty(const std::function<void(int master, pid_t child)>& breakBy) {
  ChildRun run;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    RunChild();
  }
  if (child < 0) return run;
  enum { kWaitScreen, kSentKeys, kSentEsc, kSentBreak } state = kWaitScreen;
  auto stateSince = SteadyClock::now();
  auto end = SteadyClock::now() + 8s;
  while (SteadyClock::now() < end) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 20) > 0) {
      char buffer[4096];
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;  // the child has closed the terminal
      run.output.append(buffer, static_cast<std::size_t>(n));
    }
    auto now = SteadyClock::now();
    if (state == kWaitScreen && run.output.find("HELLO") != std::string::npos) {
      EXPECT_EQ(write(master, "a\x1b[A", 4), 4);
      state = kSentKeys;
      stateSince = now;
    } else if (state == kSentKeys && now - stateSince > 100ms) {
      EXPECT_EQ(write(master, "\x1b", 1), 1);  // Esc alone: the short wait decides
      state = kSentEsc;
      stateSince = now;
    } else if (state == kSentEsc && now - stateSince > 200ms) {
      tcgetattr(master, &run.finalMode);
      EXPECT_EQ(run.finalMode.c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw while running";
      breakBy(master, child);
      state = kSentBreak;
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  tcgetattr(master, &run.finalMode);
  close(master);
  return run;
}

void ExpectRestoredAfter(const ChildRun& run) {
  EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(run.output);
  EXPECT_NE(run.output.find("\x1b[?1049h"), std::string::npos);
  auto left = run.output.rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  EXPECT_NE(run.output.find("\x1b[?25h\x1b[?7h", left - 20), std::string::npos);
  // The final screen stays on the normal screen.
  EXPECT_NE(run.output.find("BYE", left), std::string::npos);
  EXPECT_EQ(run.output.find("HELLO", left), std::string::npos);
  EXPECT_NE(run.finalMode.c_lflag & ICANON, 0u);
  EXPECT_NE(run.finalMode.c_lflag & ECHO, 0u);
}

TEST(TerminalFrontendTest, KeysArriveAndCtrlCBreaksAndRestores) {
  ExpectRestoredAfter(RunOnPty([](int master, pid_t) { ASSERT_EQ(write(master, "\x03", 1), 1); }));
}

TEST(TerminalFrontendTest, TermSignalBreaksAndRestores) {
  ExpectRestoredAfter(RunOnPty([](int, pid_t child) { kill(child, SIGTERM); }));
}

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
    frontend.Poll(keys, 100ms);
    frontend.Shutdown(ScreenWith("BYE"));
    code = cookedWhileLent && rawAgain ? 0 : 5;
  } catch (...) {
    code = 4;
  }
  _exit(code);
}

TEST(TerminalFrontendTest, LendsTheTerminalWithTheScreenAndTakesItBackSane) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    RunLendingChild();
  }
  ASSERT_GT(child, 0);
  std::string output;
  const auto end = SteadyClock::now() + 8s;
  while (SteadyClock::now() < end) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 20) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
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
  // Taken back: the program's mouse reports off, the alternate screen, a full repaint.
  const auto mouseOff = output.find("\x1b[?1000l", program);
  const auto entered = output.find("\x1b[?1049h", program);
  ASSERT_NE(mouseOff, std::string::npos);
  EXPECT_LT(mouseOff, entered);
  EXPECT_NE(output.find("BACK", entered), std::string::npos);
}

}  // namespace
}  // namespace kv::platform
