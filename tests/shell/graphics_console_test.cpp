/*
 * Exercises the map display entered with F7: the panels it draws, how often it repaints them, the
 * data modes F6 steps through, and the message lines laid over the data area. It also covers the
 * picture written by Alt+P and the ways out of graphics mode. The fixture copies the demo map into
 * a temporary station folder and starts the console at 12:00:03. Most checks count pixels of one
 * palette index inside a rectangle of the current layout, and leaving graphics must restore the
 * text screen byte for byte.
 */
#include "shell/graphics_console.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/graphics/palette.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/system_clock_reading.h"
#include "stations/station2_info.h"
#include "tests/shell/console_fixture.h"
#include "tests/support/png_pixels.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
namespace scan = platform::scan;
namespace pg = platform::graphics;

std::string SourceFile(const std::string& name) {
  // Reads a demo file from the source tree. A file that cannot be opened yields an empty string.
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/demo/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GraphicsConsoleTest : public ConsoleFixture {
 protected:
  GraphicsConsoleTest() {
    folder.Write("KV_MAP.DAT", SourceFile("KV_MAP.DAT"));
    // Started three seconds past the minute, so one advance of 1000 reaches 12:00:04 without
    // crossing the tenth second.
    Start({2000, 1, 1, 6, 12, 0, 3, 0});
  }
  // Pixels of a colour inside a rectangle of the screen.
  int Count(const graphics::PixelRect& r, int color) {
    int n = 0;
    // Rectangles include all four edges. The pixel index is the row times the screen width plus
    // the column.
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x)
        n += m.pc.graphics.Pixels()[y * m.pc.graphics.Width() + x] == color;
    return n;
  }
  const graphics::GraphicsLayout& Layout() { return session.graphicsDisplay.layout; }

  testing::TempFolder folder;
};

TEST_F(GraphicsConsoleTest, F7ShowsTheMapAndPanelsAndBringsTheTextScreenBack) {
  Pass();
  const platform::ScreenBytes before = m.pc.screen.cells;
  Extended(scan::kF7);
  ASSERT_TRUE(session.flags.graphicsMode);
  EXPECT_TRUE(m.pc.graphics.Active());
  // The F7 pass only switches mode and asks for a redraw. The panels are drawn by this following
  // pass, so counting earlier would find them empty.
  Pass();                                           // the redraw the switch requested
  EXPECT_GT(Count(Layout().map, 6), 1000);          // coastlines
  EXPECT_GT(Count(Layout().keyPanel, 4), 1000);     // the key panel's red
  EXPECT_GT(Count(Layout().station1, 15), 50);      // station 1's figures in white
  EXPECT_GT(Count(Layout().infoLine, 14), 50);      // the live time in yellow
  EXPECT_GT(Count(Layout().dataArea, 2), 50);       // the grid values in green
  EXPECT_TRUE(session.graphicsDisplay.moon.shown);  // the Moon's curve
  EXPECT_EQ(Count(Layout().station2, 14), 0);       // no station 2

  Extended(scan::kF7);
  EXPECT_FALSE(session.flags.graphicsMode);
  EXPECT_FALSE(m.pc.graphics.Active());
  // The text screen exactly as it was, the figures of the pass before the switch included.
  EXPECT_EQ(m.pc.screen.cells, before);
}

TEST_F(GraphicsConsoleTest, PanelsWaitForTheTenthSecondWhileTheSecondsDigitFollows) {
  Extended(scan::kF7);
  Pass();
  const std::uint64_t afterRefresh = m.pc.graphics.Revision();
  // A copy of the whole picture, so each panel pixel can be compared after the next second.
  const auto station1 = m.pc.graphics.Pixels();
  m.clock.Advance(1000);  // 12:00:04
  Pass();
  // The revision moves because the seconds digit is redrawn, yet no pixel inside station 1's panel
  // changes before the tenth second.
  EXPECT_GT(m.pc.graphics.Revision(), afterRefresh);  // the seconds digit
  const graphics::PixelRect s1 = Layout().station1;
  int changedInPanels = 0;
  for (int y = s1.top; y <= s1.bottom; ++y)
    for (int x = s1.left; x <= s1.right; ++x)
      changedInPanels += station1[y * 640 + x] != m.pc.graphics.Pixels()[y * 640 + x];
  EXPECT_EQ(changedInPanels, 0);
  const std::uint64_t afterDigit = m.pc.graphics.Revision();
  // A second pass within the same second must redraw nothing, so the revision stays put.
  Pass();  // same second: nothing at all
  EXPECT_EQ(m.pc.graphics.Revision(), afterDigit);
}

TEST_F(GraphicsConsoleTest, F6StepsTheDataModesAndAltTGoesToHeading) {
  Extended(scan::kF7);
  using graphics::DataMode;
  // The order F6 is expected to visit from the starting mode. Each press also requests a redraw,
  // which the following pass serves.
  const DataMode expected[] = {DataMode::kHeading, DataMode::kBigClock, DataMode::kPolarization};
  for (DataMode mode : expected) {
    Extended(scan::kF6);
    EXPECT_EQ(session.graphicsDisplay.dataMode, mode);
    EXPECT_TRUE(session.flags.graphicsRedrawRequest);
    Pass();
  }
  Extended(scan::kF6);
  Extended(scan::kF6);  // big clock
  Pass();
  EXPECT_GT(Count(Layout().dataArea, 14), 100);
  Extended(scan::kAltT);
  EXPECT_EQ(session.graphicsDisplay.dataMode, DataMode::kHeading);
  // Set directly because the loop above never reaches this mode; from it, F6 is expected to land
  // on polarization.
  session.graphicsDisplay.dataMode = DataMode::kPolarity;
  Extended(scan::kF6);
  EXPECT_EQ(session.graphicsDisplay.dataMode, DataMode::kPolarization);
}

TEST_F(GraphicsConsoleTest, MessageLinesCoverTheDataAreaAndF9UsesThem) {
  Extended(scan::kF7);
  Pass();
  const graphics::PixelRect area = Layout().dataArea;
  const auto show = MessageLinesHook(m.pc, session);
  ASSERT_TRUE(show);
  show({"first", "second", "third", "fourth"});
  EXPECT_GT(Count(area, 15), 100);
  EXPECT_EQ(Count(area, 2), 0);  // the grid is covered
  EXPECT_TRUE(session.graphicsDisplay.messageAreaInUse);
  const int before = Count(area, 15);
  // An entry of @ leaves its line as it stands, while the empty fourth entry clears only that
  // line, so some white remains.
  show({"@", "@", "@", ""});  // only the fourth line goes
  EXPECT_LT(Count(area, 15), before);
  EXPECT_GT(Count(area, 15), 50);
  // Four empty entries give the area back, and the grid labels in colour 3 are drawn again.
  show({"", "", "", ""});
  EXPECT_FALSE(session.graphicsDisplay.messageAreaInUse);
  EXPECT_GT(Count(area, 3), 20);  // the grid labels again

  m.script.Key(27);  // the Esc that ends F9
  Extended(scan::kF9);
  EXPECT_FALSE(m.ScreenContains("Must select"));  // not the text box
  EXPECT_FALSE(session.graphicsDisplay.messageAreaInUse);
  session.flags.graphicsMode = false;
  // Outside graphics mode the hook is empty, so callers fall back to the text screen.
  EXPECT_FALSE(MessageLinesHook(m.pc, session));  // text mode: no hook
}

TEST_F(GraphicsConsoleTest, AltPWritesTheScreenAsAPicture) {
  Extended(scan::kF7);
  Pass();
  const std::vector<std::uint8_t> shown = m.pc.graphics.Pixels();
  Extended(scan::kAltP);
  ASSERT_TRUE(folder.Exists(kPictureFile));
  const std::optional<testing::PngPixels> png = testing::ReadPng(kPictureFile);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 640);
  EXPECT_EQ(png->height, 480);
  int same = 0;
  const std::array<pg::Rgb, 16> palette = pg::DisplayPalette(pg::Adapter::kVga, 0);
  // Every 97th pixel is checked against its palette colour packed as 0xRRGGBB. Indices 0 to 307199
  // in steps of 97 give 3168 samples, which equals (307200 + 96) / 97.
  for (int i = 0; i < 640 * 480; i += 97) {
    const pg::Rgb& c = palette[shown[i]];
    same += png->At(i % 640, i / 640) == static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
  }
  EXPECT_EQ(same, (640 * 480 + 96) / 97);
  EXPECT_TRUE(session.graphicsDisplay.noticeShown);  // said so on the message lines
}

TEST_F(GraphicsConsoleTest, AltXFromGraphicsLeavesItFirst) {
  Extended(scan::kF7);
  // Alt+X from the map must leave graphics mode in the same pass that sets the exit request.
  Extended(scan::kAltX);
  EXPECT_TRUE(session.flags.exitRequest);
  EXPECT_FALSE(session.flags.graphicsMode);
  EXPECT_FALSE(m.pc.graphics.Active());
}

TEST_F(GraphicsConsoleTest, MissingMapEndsTheProgramNamingTheFile) {
  // The map is removed only after the fixture has started, so the failure comes when F7 first
  // loads it. It arrives as a ProgramExit whose detail names the file.
  std::remove("KV_MAP.DAT");
  try {
    Extended(scan::kF7);
    ADD_FAILURE() << "no error";
  } catch (const platform::ProgramExit& e) {
    EXPECT_NE(e.detail.find("KV_MAP.DAT"), std::string::npos);
  }
}

}  // namespace
}  // namespace kv::shell
