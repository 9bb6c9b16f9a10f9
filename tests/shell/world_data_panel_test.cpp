/*
 * Tests `ShowWorldData`, which draws rows 15 to 25 from a per-location table and station 1's Moon
 * elevation. When that elevation is below zero, the panel is blank apart from the cancel hint on
 * row 25. Otherwise the regions whose mean elevation is not below zero are listed in order: eight
 * on the left (rows 17 to 24), then nine on the right (rows 17 to 25), and the rest are dropped.
 * Each line shows a rating word from the mean Max NR, the rounded mean elevation and an arrow set
 * by the azimuth. The `#` fill shows that every row is rewritten on each call.
 */
#include "shell/world_data_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world_locations.h"
#include "platform/headless/headless_machine.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;

constexpr engine::Real kDegree = 1 / 57.29577951L;
constexpr std::uint8_t kGrey = 0x07;
constexpr std::uint8_t kYellow = 0x0E;
constexpr std::uint8_t kCyan = 0x0B;

// Every location with the Moon 10 degrees below its horizon.
engine::WorldData MoonDownEverywhere() {
  // Zeroed locations, then every Moon placed below the horizon, so only regions a test sets will
  // appear.
  engine::WorldData data{};
  for (engine::WorldLocation& l : data) l.elevation = -10 * kDegree;
  return data;
}

// Gives every location of region `index` (0-based, display order) the same figures.
void SetRegion(engine::WorldData& data, int index, engine::Real elevationDegrees,
               engine::Real azimuthDegrees, engine::Real maxNr) {
  // `firstLocation` and `lastLocation` are 1-based and inclusive, which is why the index is `n -
  // 1`.
  const engine::WorldRegion& region = engine::kWorldRegions[static_cast<std::size_t>(index)];
  for (int n = region.firstLocation; n <= region.lastLocation; ++n) {
    engine::WorldLocation& l = data[static_cast<std::size_t>(n - 1)];
    l.elevation = elevationDegrees * kDegree;
    l.azimuth = azimuthDegrees * kDegree;
    l.maxNr = maxNr;
  }
}

class WorldDataPanelTest : public ::testing::Test {
 protected:
  WorldDataPanelTest() {
    for (int row = 15; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) m.pc.screen.Char(column, row) = '#';
    }
  }
  HeadlessMachine m;
};

TEST_F(WorldDataPanelTest, MoonDownAtStation1ShowsOnlyTheCancelHint) {
  engine::WorldData data = MoonDownEverywhere();
  SetRegion(data, 0, 30, 100, 1);
  // Just below zero at station 1 is enough to hide the region lines, even though region 0 is up.
  ShowWorldData(m.pc, data, -0.001L);
  for (int row = 15; row <= 24; ++row) EXPECT_EQ(m.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(m.Row(25),
            std::string(23, ' ') + "ALT-Q to cancel Quick World Data" + std::string(25, ' '));
  EXPECT_EQ(m.AttrAt(24, 25), kCyan);
}

TEST_F(WorldDataPanelTest, RegionLinesWithRatingElevationAndDirection) {
  engine::WorldData data = MoonDownEverywhere();
  SetRegion(data, 0, 0.4L, 100, 0.2L);  // Eastern N.A.
  SetRegion(data, 1, 35.6L, 180, 26);   // Middle N.A.
  // Western N.A.: two locations up, three down, -1.6 degrees on average.
  SetRegion(data, 2, -10, 90, 1);
  // Two of the region's locations are raised, but the mean elevation stays below zero, so Western
  // N.A. does not appear.
  data[10].elevation = data[11].elevation = 10 * kDegree;
  SetRegion(data, 4, 12, 179.9L, 5);  // Caribbean
  // South America: 3 to 11 degrees, rated on the mean Max NR (2.9: FAIR).
  for (int i = 0; i < 5; ++i) {
    engine::WorldLocation& l = data[static_cast<std::size_t>(40 + i)];
    l.elevation = (3 + 2 * i) * kDegree;
    l.azimuth = 200 * kDegree;
    // Elevations 3 to 11 average 7, and Max NR 2.5 to 3.3 averages 2.9.
    l.maxNr = 2.5L + 0.2L * i;
  }
  ShowWorldData(m.pc, data, 0.2L);

  EXPECT_EQ(m.Row(15),
            "LOCATION         POLARITY    AVG EL        LOCATION         POLARITY    AVG EL  ");
  const std::string rule8(8, '\xCD'), rule6(6, '\xCD');
  EXPECT_EQ(m.Row(16), rule8 + std::string(9, ' ') + rule8 + std::string(4, ' ') + rule6 +
                           std::string(8, ' ') + rule8 + std::string(9, ' ') + rule8 +
                           std::string(4, ' ') + rule6 + "  ");
  EXPECT_EQ(m.AttrAt(1, 15), kGrey);
  EXPECT_EQ(m.AttrAt(73, 16), kGrey);

  // Builds the expected 80-column row: the name at column 1, the rating at column 18, the
  // elevation right-aligned to end at column 31, the degree sign at column 32 and the arrow at
  // column 35.
  auto line = [](std::string name, std::string word, std::string elevation, char arrow) {
    std::string text(80, ' ');
    text.replace(0, name.size(), name);
    text.replace(17, word.size(), word);
    text.replace(31 - elevation.size(), elevation.size(), elevation);
    text[31] = '\xF8';
    text[34] = arrow;
    return text;
  };
  // The arrow characters show the switch between 179.9 and 180 degrees of azimuth; a Max NR of 26
  // gives no rating word.
  EXPECT_EQ(m.Row(17), line("Eastern N.A.", "EXCELLENT", "0", '\x1E'));
  EXPECT_EQ(m.Row(18), line("Middle  N.A.", "", "36", '\x1F'));
  EXPECT_EQ(m.Row(19), line("Caribbean", "VERY POOR", "12", '\x1E'));
  EXPECT_EQ(m.Row(20), line("South America", "FAIR", "7", '\x1F'));
  EXPECT_EQ(m.AttrAt(1, 17), kYellow);
  EXPECT_EQ(m.AttrAt(35, 20), kYellow);
  for (int row = 21; row <= 24; ++row) EXPECT_EQ(m.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(m.Text(24, 25, 32), "ALT-Q to cancel Quick World Data");
}

TEST_F(WorldDataPanelTest, EightRegionsLeftThenNineRightThenNoRoom) {
  engine::WorldData data = MoonDownEverywhere();
  // Nineteen regions are up: 8 fill the left column, 9 fill the right (row 25 included), and the
  // last two are not shown.
  for (int i = 0; i < 19; ++i) SetRegion(data, i, 20, 90, 1);
  ShowWorldData(m.pc, data, 0.2L);

  EXPECT_EQ(m.Text(1, 17, 12), "Eastern N.A.");
  EXPECT_EQ(m.Text(1, 24, 11), "Middle East");
  EXPECT_EQ(m.Text(44, 17, 14), "Eastern Europe");
  EXPECT_EQ(m.Text(61, 17, 4), "GOOD");
  EXPECT_EQ(m.Text(73, 17, 3), "20\xF8");
  EXPECT_EQ(m.CharAt(78, 17), 30);
  EXPECT_EQ(m.Text(44, 24, 12), "Australia/NZ");
  EXPECT_EQ(m.Text(44, 25, 13), "South Pacific");
  EXPECT_FALSE(m.ScreenContains("Alaska"));
  EXPECT_FALSE(m.ScreenContains("Hawaii"));
}

TEST_F(WorldDataPanelTest, RegionsThatSetLeaveNoStaleLines) {
  engine::WorldData data = MoonDownEverywhere();
  SetRegion(data, 0, 20, 90, 1);
  SetRegion(data, 1, 20, 90, 1);
  ShowWorldData(m.pc, data, 0.2L);
  // The second call must blank row 18, not leave Middle N.A. there from the first call.
  SetRegion(data, 1, -1, 90, 1);
  ShowWorldData(m.pc, data, 0.2L);
  EXPECT_EQ(m.Text(1, 17, 12), "Eastern N.A.");
  EXPECT_EQ(m.Row(18), std::string(80, ' '));
}

}  // namespace
}  // namespace kv::shell
