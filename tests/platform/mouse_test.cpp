#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/headless/headless_machine.h"
#include "platform/mouse_driver.h"
#include "platform/terminal/terminal_frontend.h"
#include "tests/platform/pty_child.h"

namespace kv::platform {
namespace {

using headless::HeadlessMachine;
using namespace std::chrono_literals;

TEST(MouseDriver, FollowsReportsInEightPixelCellsWithinItsLimits) {
  MouseDriver mouse;
  mouse.Report(10, 5, 0);
  EXPECT_EQ(mouse.Read(), (MouseReading{72, 32, 0}));
  mouse.Report(200, 60, 0);  // a terminal larger than the screen
  EXPECT_EQ(mouse.Read(), (MouseReading{639, 199, 0}));
  mouse.SetLimits(8, 8, 79 * 8, 8);  // one row, as the calendar's menu keeps it
  EXPECT_EQ(mouse.Read(), (MouseReading{632, 8, 0}));
  mouse.Move(0, 100);
  EXPECT_EQ(mouse.Read(), (MouseReading{8, 8, 0}));
  mouse.Reset();
  EXPECT_EQ(mouse.Read(), (MouseReading{320, 96, 0}));
}

TEST(MouseDriver, AQuickClickBetweenTwoReadsReadsOnceAsPressed) {
  MouseDriver mouse;
  mouse.Report(3, 3, kLeftButton);
  mouse.Report(3, 3, 0);
  EXPECT_EQ(mouse.Read().buttons, kLeftButton);
  EXPECT_EQ(mouse.Read().buttons, 0u);
  // Held over several reads it stays down; a second button adds to it.
  mouse.Report(3, 3, kLeftButton);
  EXPECT_EQ(mouse.Read().buttons, kLeftButton);
  mouse.Report(4, 3, kLeftButton | kRightButton);
  EXPECT_EQ(mouse.Read().buttons, kLeftButton | kRightButton);
}

TEST(MachineMouse, ReportsComeOnlyWhileAScreenUsesTheMouse) {
  HeadlessMachine m;
  m.script.SetMousePresent(true);
  EXPECT_TRUE(m.pc.MousePresent());
  m.script.Mouse(5, 5, kLeftButton);
  m.pc.WaitForInput(100);
  EXPECT_EQ(m.pc.mouse.Read().buttons, 0u) << "reports off: the terminal kept the click";
  {
    MouseInUse outer(m.pc);
    {
      MouseInUse inner(m.pc);
      EXPECT_TRUE(m.script.MouseReporting());
    }
    EXPECT_TRUE(m.script.MouseReporting()) << "the outer screen still reads the mouse";
    m.script.Click(7, 2);
    m.pc.WaitForInput(100);
    m.pc.WaitForInput(100);
    EXPECT_EQ(m.pc.mouse.Read(), (MouseReading{48, 8, kLeftButton}));
  }
  EXPECT_FALSE(m.script.MouseReporting());
}

TextScreen MarkedScreen(char mark) {
  TextScreen screen;
  for (int i = 0; i < kScreenBytes; i += 2) screen.cells[i + 1] = 0x07;
  for (int c = 1; c <= 5; ++c) screen.Char(c, 1) = static_cast<std::uint8_t>(mark);
  screen.cursorShape = {0x20, 0};
  return screen;
}

// In the child, on the pseudo-terminal: reports on, a left click awaited, the terminal
// lent and taken back, reports off. Exit code 0 when the click came at cell (10, 5).
int RunMouseChild() {
  int code = 1;
  try {
    TerminalFrontend frontend;
    frontend.SetMouseReporting(true);
    frontend.Present(MarkedScreen('M'));
    KeyRing keys;
    MouseDriver mouse;
    MouseReading click;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end && click.buttons == 0) {
      frontend.Poll(keys, mouse, 100ms);
      const MouseReading reading = mouse.Read();
      if (reading.buttons != 0) click = reading;
    }
    code = click == MouseReading{72, 32, kLeftButton} && keys.Empty() ? 0 : 2;
    frontend.ReleaseTerminal();
    frontend.ReclaimTerminal();
    frontend.SetMouseReporting(false);
    frontend.Shutdown(MarkedScreen('B'));
  } catch (...) {
    code = 3;
  }
  return code;
}

TEST(TerminalMouse, ClicksArriveWhileReportsAreOnAndReportsEndWithTheLoan) {
  PtyChild child(RunMouseChild);
  ASSERT_TRUE(child.WaitFor("MMMMM"));
  child.Write("\x1b[<35;3;3M\x1b[<0;10;5M\x1b[<0;10;5m");  // move, press, release
  const int status = child.Finish(std::chrono::seconds(8));
  const std::string& output = child.Output();
  ASSERT_TRUE(WIFEXITED(status)) << ::testing::PrintToString(output);
  EXPECT_EQ(WEXITSTATUS(status), 0) << ::testing::PrintToString(output);
  // On at the start, off for the loan, on again after it, off when no longer wanted.
  const std::string on = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
  const std::string off = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
  std::size_t at = 0;
  for (const std::string* expected : {&on, &off, &on, &off}) {
    at = output.find(*expected, at);
    ASSERT_NE(at, std::string::npos) << ::testing::PrintToString(output);
    at += expected->size();
  }
}

}  // namespace
}  // namespace kv::platform
