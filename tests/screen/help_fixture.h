#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/headless_machine.h"
#include "screen/help_settings.h"
#include "tests/support/temp_folder.h"

namespace kv::screen::test {

// A station folder holding help files, a scripted PC and help settings that find them.
struct HelpFixture : ::testing::Test {
  HelpFixture() {
    settings.folders = {""};
    settings.morse = SetMorseTiming(800, 20);
    settings.cursor = {6, 7};
  }

  // Runs the screen until the script runs out, and returns the screen as it stood then,
  // still showing (a finished script is the screen waiting for the operator).
  platform::TextScreen ShownWhenKeysRunOut(const std::function<void()>& run) {
    EXPECT_THROW(run(), platform::headless::ScriptExhausted);
    return m.script.Presented();
  }

  static std::string Text(const platform::TextScreen& screen, int column, int row, int length) {
    return platform::headless::ScreenText(screen, column, row, length);
  }
  static std::string Row(const platform::TextScreen& screen, int row) {
    return Text(screen, 1, row, platform::kScreenColumns);
  }

  // Fills the screen with a pattern so that restoring it can be checked.
  void PaintCallerScreen() {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
      for (int column = 1; column <= platform::kScreenColumns; ++column) {
        m.pc.screen.Char(column, row) = static_cast<std::uint8_t>('a' + (column + row) % 26);
        m.pc.screen.Attr(column, row) = 0x1E;
      }
    }
    m.pc.console.Window(10, 5, 40, 12);
    m.pc.console.SetTextAttr(0x4F);
    m.pc.screen.cursorShape = {0x20, 0};
    before = m.pc.screen;
  }

  void ExpectCallerScreenBack() const {
    EXPECT_EQ(m.pc.screen.cells, before.cells);
    EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{10, 5, 40, 12}));
    EXPECT_EQ(m.pc.console.TextAttr(), 0x4F);
    EXPECT_TRUE(m.pc.screen.cursorShape.Hidden());
  }

  testing::TempFolder folder;
  platform::headless::HeadlessMachine m;
  HelpSettings settings;
  platform::TextScreen before;
};

}  // namespace kv::screen::test
