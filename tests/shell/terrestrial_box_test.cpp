/*
 * Tests `ShowTerrestrialBox`, which draws a framed box in screen columns 59 to 79, rows 3 to 9,
 * with station 2's grid, distance in miles and km, bearing and reciprocal bearing from station 1.
 * When station 2 is marked active with a grid, the figures are drawn without asking for anything.
 * Otherwise the box reads a grid and writes the position it finds into the caller's `station2`.
 * Esc instead clears the area, calls the `drawStarBox` hook and returns false.
 * `CloseTerrestrialBox` clears the same area without any hook.
 */
#include "shell/terrestrial_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;

// Degrees to radians; positions are built as degrees times this, with west longitudes positive.
constexpr engine::Real kDegree = 1 / 57.29577951L;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kShiftF1 = 84;
constexpr std::uint8_t kWhite = 0x0F;
constexpr std::uint8_t kYellow = 0x0E;
constexpr std::uint8_t kLightGreen = 0x0A;

// Station 1 in FN42, at the square's centre.
const engine::StationPosition kFn42{42.5L * kDegree, 71.0L * kDegree};

class TerrestrialBoxTest : public ::testing::Test {
 protected:
  TerrestrialBoxTest() {
    for (int row = 1; row <= 25; ++row) {
      // Dots everywhere, so a test can see which cells the box overwrote and which it left alone.
      for (int column = 1; column <= 80; ++column) m.pc.screen.Char(column, row) = '.';
    }
  }

  // The box's inside, screen columns 60-78 of a row.
  std::string Inside(int row) const { return m.Text(60, row, 19); }

  HeadlessMachine m;
  // Filled in by the box when a grid is typed; untouched when Esc is pressed.
  engine::StationPosition station2;
};

TEST_F(TerrestrialBoxTest, ActiveStation2FiguresInTheFramedBox) {
  station2 = {52.5L * kDegree, -13.0L * kDegree};  // JO62
  // Active, with a grid, so no key is read and the script stays empty.
  EXPECT_TRUE(ShowTerrestrialBox(m.pc, {kFn42, station2, true, "JO62"}));

  EXPECT_EQ(m.Text(59, 3, 21), "\xC9\xCD\xCD\xCD Terrestrial \xCD\xCD\xCD\xBB");
  EXPECT_EQ(m.Text(59, 9, 21), "\xC8" + std::string(19, '\xCD') + "\xBC");
  EXPECT_EQ(m.CharAt(59, 5), 186);
  EXPECT_EQ(m.CharAt(79, 5), 186);
  EXPECT_EQ(Inside(4), "     GRID: JO62    ");
  EXPECT_EQ(Inside(5), "    MILES: 3752.3  ");
  EXPECT_EQ(Inside(6), "     (Km): 6038.8  ");
  EXPECT_EQ(Inside(7), "  BEARING: 48.2\xF8   ");
  EXPECT_EQ(Inside(8), "  (Recip): 295.5\xF8  ");
  EXPECT_EQ(m.AttrAt(59, 3), kWhite);
  EXPECT_EQ(m.AttrAt(64, 3), kLightGreen);
  EXPECT_EQ(m.AttrAt(62, 5), kWhite);
  EXPECT_EQ(m.AttrAt(71, 5), kYellow);
  // The frame covers exactly columns 59 to 79; the cells on either side keep their dots.
  EXPECT_EQ(m.CharAt(58, 5), '.');
  EXPECT_EQ(m.CharAt(80, 5), '.');
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{1, 1, 80, 25}));
}

TEST_F(TerrestrialBoxTest, TypedGridBecomesStation2sPosition) {
  m.script.Type("qf56");
  m.script.Key(kEnter);
  EXPECT_TRUE(ShowTerrestrialBox(m.pc, {kFn42, station2, false, ""}));

  // A lowercase grid is accepted, and the stored position is the square's centre, with the east
  // longitude negative.
  EXPECT_NEAR(static_cast<double>(station2.latitude / kDegree), -33.5, 1e-12);
  EXPECT_NEAR(static_cast<double>(station2.longitude / kDegree), -151.0, 1e-12);
  EXPECT_EQ(Inside(4), "     GRID: QF56    ");
  EXPECT_EQ(Inside(5), "    MILES: 10085.9 ");
  EXPECT_EQ(Inside(6), "     (Km): 16231.8 ");
  EXPECT_EQ(Inside(7), "  BEARING: 271.2\xF8  ");
  EXPECT_EQ(Inside(8), "  (Recip): 62.1\xF8   ");
  EXPECT_TRUE(m.pc.screen.cursorShape.Hidden());
}

TEST_F(TerrestrialBoxTest, GridOfNoSquaresLengthIsAskedAgain) {
  // A three-character grid is refused and the prompt comes back, so "JO62" is the grid that gets
  // used.
  m.script.Type("FN4");
  m.script.Key(kEnter);
  m.script.Type("JO62");
  m.script.Key(kEnter);
  EXPECT_TRUE(ShowTerrestrialBox(m.pc, {kFn42, station2, false, ""}));
  EXPECT_EQ(Inside(4), "     GRID: JO62    ");
  EXPECT_EQ(Inside(5), "    MILES: 3752.3  ");
}

TEST_F(TerrestrialBoxTest, EscClosesTheBoxAndBringsTheStarBoxBack) {
  int starBoxes = 0;
  m.script.Type("FN");
  m.script.Key(kEsc);
  TerrestrialBoxHooks hooks;
  hooks.drawStarBox = [&] { ++starBoxes; };
  const engine::StationPosition untouched = station2;
  // Esc returns false and leaves `station2` as it was.
  EXPECT_FALSE(ShowTerrestrialBox(m.pc, {kFn42, station2, false, ""}, hooks));

  for (int row = 3; row <= 9; ++row) {
    EXPECT_EQ(m.Text(59, row, 21), std::string(21, ' ')) << row;
    EXPECT_EQ(m.AttrAt(59, row) & 0x70, 0) << row;  // black background
  }
  EXPECT_EQ(m.CharAt(58, 3), '.');
  EXPECT_EQ(starBoxes, 1);
  EXPECT_EQ(station2.latitude, untouched.latitude);
}

TEST_F(TerrestrialBoxTest, HelpInTheGridEntryIsOnTheAltTTopic) {
  std::vector<std::string> topics;
  TerrestrialBoxHooks hooks;
  hooks.help = [&](std::string_view topic) { topics.emplace_back(topic); };
  // Shift+F1 in the grid entry calls the help hook with the "ALT+T" topic, and entry then
  // continues.
  m.script.ExtendedKey(kShiftF1);
  m.script.Type("JO62");
  m.script.Key(kEnter);
  EXPECT_TRUE(ShowTerrestrialBox(m.pc, {kFn42, station2, false, ""}, hooks));
  EXPECT_EQ(topics, std::vector<std::string>{"ALT+T"});
}

TEST_F(TerrestrialBoxTest, CloseBlanksTheAreaWithoutAStar) {
  station2 = {52.5L * kDegree, -13.0L * kDegree};
  ShowTerrestrialBox(m.pc, {kFn42, station2, true, "JO62"});
  // Runs with no hooks, so the area is blanked without a star box being drawn.
  CloseTerrestrialBox(m.pc);
  for (int row = 3; row <= 9; ++row) EXPECT_EQ(m.Text(59, row, 21), std::string(21, ' ')) << row;
  EXPECT_EQ(m.Text(58, 5, 1), ".");
  EXPECT_EQ(m.Text(80, 5, 1), ".");
}

}  // namespace
}  // namespace kv::shell
