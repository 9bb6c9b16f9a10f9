/*
 * Checks ReadWorldMap against the supplied map file and against missing or damaged copies, then
 * draws that map on each adapter with and without the land fill. The fill tests draw the same map
 * on two separate drivers, one plain and one filled, and count the pixels where the two differ, so
 * only pixels the fill changed are counted. Sea points are placed through the MapProjection that
 * DrawMap returns, while fill seeds are scaled from a 640 by 348 frame onto the viewport.
 */
#include "graphics/world_map.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graphics_layout.h"
#include "graphics/map_screen.h"
#include "platform/program_exit.h"
#include "tests/support/adapter_names.h"
#include "tests/support/temp_folder.h"

namespace kv::graphics {
namespace {

namespace pg = platform::graphics;

const std::string kSuppliedMap = std::string(KV_SOURCE_DIR) + "/data/demo/KV_MAP.DAT";

TEST(WorldMap, SuppliedMapHasItsExtentsAndDotsInside) {
  const WorldMap map = ReadWorldMap(kSuppliedMap);
  EXPECT_EQ(map.width, 720);
  EXPECT_EQ(map.height, 404);
  EXPECT_GT(map.dots.size(), 10000u);
  for (const MapDot& d : map.dots) {
    // Extents are inclusive: a dot at x == width or y == height is accepted.
    ASSERT_TRUE(d.x >= 0 && d.x <= map.width && d.y >= 0 && d.y <= map.height);
  }
}

TEST(WorldMap, MissingOrDamagedFileEndsTheProgramNamingIt) {
  testing::TempFolder folder;
  struct Case {
    const char* name;
    std::optional<std::string> content;
    int code;
  };
  // Order matters: the missing case must come first, because each later case writes KV_MAP.DAT and
  // the file then stays in the folder. Code 2 is expected for a missing file and 100 for each
  // damaged one.
  const Case cases[] = {
      {"missing", std::nullopt, 2},
      {"empty", std::string(), 100},
      {"part record", std::string("\xd0\x02\x94\x01\x01\x00", 6), 100},
      {"zero extents", std::string(4, '\0'), 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.content) folder.Write("KV_MAP.DAT", *c.content);
    try {
      // The call without a path reads KV_MAP.DAT from the current folder, which is where the
      // TempFolder wrote it.
      ReadWorldMap();
      ADD_FAILURE() << "no error";
    } catch (const platform::ProgramExit& e) {
      EXPECT_EQ(e.code, c.code);
      // Whatever the failure, the detail text must name the file.
      EXPECT_NE(e.detail.find("KV_MAP.DAT"), std::string::npos);
    }
  }
}

// Places in the open sea (longitude west positive, latitude north positive).
struct Sea {
  const char* name;
  double lon, lat;
};
constexpr Sea kSeas[] = {
    {"central Pacific", 150, 0},   {"north Pacific", 160, 35},  {"south Pacific", 120, -45},
    {"north Atlantic", 35, 35},    {"south Atlantic", 15, -30}, {"Indian Ocean", -80, -25},
    {"Arabian Sea", -65, 12},      {"Tasman Sea", -160, -40},   {"Gulf of Mexico", 90, 25},
    {"Southern Ocean", -100, -58},
};

class LandFillTest : public ::testing::TestWithParam<pg::Adapter> {};

TEST_P(LandFillTest, TheTenSeedsFillLandAndNeverTheSea) {
  pg::GraphicsDriver plain, filled;
  for (pg::GraphicsDriver* g : {&plain, &filled}) {
    g->SelectAdapter(GetParam());
    ASSERT_EQ(g->InitGraph(), pg::kGraphicsOk);
  }
  const GraphicsLayout layout = ComputeLayout(plain.MaxX(), plain.MaxY());
  const WorldMap map = ReadWorldMap(kSuppliedMap);
  DrawMap(plain, layout, map, false, false);
  const MapProjection p = DrawMap(filled, layout, map, true, false);

  // Pixels the fill painted within `radius` of a point.
  auto painted = [&](int x0, int y0, int radius) {
    // Counts the pixels in a (2*radius+1) square that differ between the two drivers, so radius 2
    // checks 25 pixels.
    int n = 0;
    for (int y = y0 - radius; y <= y0 + radius; ++y)
      for (int x = x0 - radius; x <= x0 + radius; ++x)
        n += filled.GetPixel(x, y) != plain.GetPixel(x, y);
    return n;
  };
  for (const Sea& sea : kSeas) {
    SCOPED_TRACE(sea.name);
    EXPECT_EQ(painted(LonToX(p, sea.lon), LatToY(p, sea.lat), 2), 0);
  }
  const pg::Viewport& v = filled.GetViewport();
  for (const FillSeed& seed : kLandFillSeeds) {
    // Scales the seed from the 640-wide frame to the viewport width, so a viewport 320 wide puts
    // seed x 100 at 50.
    const int x = static_cast<int>((v.right - v.left) / 640.0 * seed.x);
    const int y = static_cast<int>((v.bottom - v.top) / 348.0 * seed.y);
    SCOPED_TRACE(std::to_string(seed.x) + "," + std::to_string(seed.y));
    EXPECT_GE(painted(x, y, 1), 3);  // the checkerboard around the seed
  }
  // A square reaching half the larger side plus one from the centre covers the whole map, so total
  // counts every pixel the fill changed.
  const int total = painted(p.width / 2, p.height / 2, std::max(p.width, p.height) / 2 + 1);
  EXPECT_LT(total, (p.width + 1) * (p.height + 1) / 4);  // a sea fill would paint far more
}

TEST_P(LandFillTest, WithoutTheOptionTheLandStaysUnfilled) {
  pg::GraphicsDriver g;
  g.SelectAdapter(GetParam());
  ASSERT_EQ(g.InitGraph(), pg::kGraphicsOk);
  const GraphicsLayout layout = ComputeLayout(g.MaxX(), g.MaxY());
  DrawMap(g, layout, ReadWorldMap(kSuppliedMap), false, false);
  const pg::Viewport& v = g.GetViewport();
  const FillSeed& africa = kLandFillSeeds[2];
  // Without the fill, the pixel at the third seed is still 0, so the plain map leaves that land
  // unpainted.
  EXPECT_EQ(g.GetPixel(static_cast<int>((v.right - v.left) / 640.0 * africa.x),
                       static_cast<int>((v.bottom - v.top) / 348.0 * africa.y)),
            0);
}

INSTANTIATE_TEST_SUITE_P(Adapters, LandFillTest, testing::kAllAdapters, testing::AdapterName);

}  // namespace
}  // namespace kv::graphics
