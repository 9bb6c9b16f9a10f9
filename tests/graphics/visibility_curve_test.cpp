/*
 * Checks the map projection and the visibility curve drawn on it. MakeProjection turns
 * west-positive longitudes and latitudes into map pixels and back. ComputeCurveSamples turns a
 * body's Greenwich hour angle and declination into a sub-point and edge points where the body sits
 * just above the horizon. UpdateRegion and EraseRegion draw and remove the body's cross and curve.
 * The last test writes a PNG, checks the drawn pixels lie where the projection puts them, then
 * checks that erasing leaves the plain map.
 */
#include "graphics/visibility_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/station_geometry.h"
#include "graphics/graphics_layout.h"
#include "graphics/map_projection.h"
#include "graphics/map_screen.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/png_file.h"
#include "tests/support/png_pixels.h"
#include "tests/support/temp_folder.h"

namespace kv::graphics {
namespace {

namespace pg = platform::graphics;
// Degrees in one radian, as a double to match the projection's types.
constexpr double kDeg = 57.29577951;

TEST(MapProjection, PlacesTheMapEdgesTheMiddleAndTheTableRows) {
  const MapProjection p = MakeProjection(509, 333, 404);
  EXPECT_EQ(p.equatorRow, 167);
  // The map's right edge is 60 degrees east; a longitude just past it wraps to the left edge.
  EXPECT_EQ(LonToX(p, -60), 509);             // 60 east: the right edge
  EXPECT_EQ(LonToX(p, -61), 1);               // 61 east: Round(Wm/360) at the left
  EXPECT_EQ(LonToX(p, 120), 255);             // 120 west: the middle (254.5 rounded away from 0)
  EXPECT_EQ(LatToY(p, 30), LatToY(p, 30.1));  // a multiple of 15 is plotted 0.1 north
  EXPECT_EQ(LatToY(p, 30.1),
            167 - static_cast<int>(std::lround((45.111 + 24.606 * 0.1 / 15) * 333 / 404)));
  EXPECT_GT(LatToY(p, -45), p.equatorRow);
  // Column 0 maps back to the right edge's longitude, since the map wraps there.
  EXPECT_DOUBLE_EQ(XToLon(p, 0), -60);
  EXPECT_NEAR(XToLon(p, LonToX(p, 75)), 75, 0.5);
  EXPECT_NEAR(XToLon(p, LonToX(p, -120)), -120, 0.5);
  // The equator row reads back as half a degree south, not 0.
  EXPECT_EQ(YToLat(p, p.equatorRow), -0.5);
  for (double lat : {-70.0, -33.5, 12.0, 51.5, 80.0}) {
    SCOPED_TRACE(lat);
    // Rounding to whole pixels and the shift at multiples of 15 allow up to a degree of error on
    // the way back.
    EXPECT_NEAR(YToLat(p, LatToY(p, lat)), lat, 1.0);
  }
}

// The Moon of 1 January 2000, 12:00 UTC, from the engine.
engine::BodyPosition EngineMoon() {
  // Shared by both curve tests, so the Moon's position is computed the same way in each.
  return engine::MoonPosition(engine::DayNumber(2000, 1, 1), engine::DayFraction(12, 0, 0));
}

TEST(VisibilityCurve, EdgePointsSeeTheBodyOnTheHorizonAndTheSubPointOverhead) {
  const engine::BodyPosition moon = EngineMoon();
  // Inputs are radians, cast from the engine's Real to double.
  const CurveSamples s = ComputeCurveSamples(static_cast<double>(moon.greenwichHourAngle),
                                             static_cast<double>(moon.declination));
  auto elevation = [&](const MapPlace& place) {
    // Map places hold degrees; the station takes radians.
    const engine::StationPosition at{place.lat / kDeg, place.lon / kDeg};
    return static_cast<double>(engine::StationElevation(at, moon, false).trueElevation) * kDeg;
  };
  EXPECT_NEAR(elevation(s.subPoint), 90, 0.01);
  EXPECT_NEAR(s.subPoint.lat, static_cast<double>(moon.declination) * kDeg, 1e-9);
  // Edge samples are indexed 0 to 180; every fifteenth is checked.
  for (int k = 0; k <= 180; k += 15) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(elevation(s.edge[k]), 0.2, 0.01);  // 89.8 degrees from the sub-point
  }
}

TEST(VisibilityCurve, SmallDeclinationsCountAsFourTenthsOfADegree) {
  // Small declinations are pushed out to 0.4 degrees with their sign, exactly zero counting as
  // south: 0.2 becomes 0.4, while 0 and -0.3 both become -0.4.
  EXPECT_NEAR(ComputeCurveSamples(1.0, 0.2 / kDeg).declination * kDeg, 0.4, 1e-12);
  EXPECT_NEAR(ComputeCurveSamples(1.0, 0.0).declination * kDeg, -0.4, 1e-12);
  EXPECT_NEAR(ComputeCurveSamples(1.0, -0.3 / kDeg).declination * kDeg, -0.4, 1e-12);
  // Here 4 radians, about 229.18 degrees of hour angle, gives a sub-point longitude of 229.18 -
  // 360 = -130.82, that is 130.82 east.
  EXPECT_NEAR(ComputeCurveSamples(4.0, 0.5).subPoint.lon, 4.0 * kDeg - 360, 1e-9);
}

TEST(VisibilityCurve, PngShowsTheMoonAndItsCurveWhereTheProjectionPutsThem) {
  testing::TempFolder folder;
  const WorldMap map = ReadWorldMap(std::string(KV_SOURCE_DIR) + "/data/demo/KV_MAP.DAT");
  // plain gets only the map and drawn gets the map plus the curve, so every difference between
  // them is the curve.
  pg::GraphicsDriver plain, drawn;
  for (pg::GraphicsDriver* g : {&plain, &drawn}) ASSERT_EQ(g->InitGraph(), pg::kGraphicsOk);
  const GraphicsLayout layout = ComputeLayout(drawn.MaxX(), drawn.MaxY());
  DrawMap(plain, layout, map, false, false);
  const MapProjection p = DrawMap(drawn, layout, map, false, false);
  const engine::BodyPosition moon = EngineMoon();
  VisibilityCurve curve;
  UpdateRegion(drawn, p, curve, CurveBody::kMoon, static_cast<double>(moon.greenwichHourAngle),
               static_cast<double>(moon.declination));
  ASSERT_TRUE(pg::WritePng("MAP.PNG", drawn));
  const std::optional<testing::PngPixels> png = testing::ReadPng("MAP.PNG");
  ASSERT_TRUE(png);
  // Maps driver colour numbers to the RGB values the PNG should hold.
  const std::array<pg::Rgb, 16> palette = pg::DisplayPalette(pg::Adapter::kVga, 0);
  auto rgb = [&](int value) {
    const pg::Rgb& c = palette[value];
    // Packs red, green and blue into one 0xRRGGBB value for comparison with the PNG pixel.
    return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b);
  };
  // The map lies one pixel inside its frame: screen = map coordinates + 1.
  const CurveSamples s = ComputeCurveSamples(static_cast<double>(moon.greenwichHourAngle),
                                             static_cast<double>(moon.declination));
  const int mx = LonToX(p, s.subPoint.lon);
  const int my = LatToY(p, s.subPoint.lat);
  // The cross is drawn by XOR with 14, so its pixels are the plain map's colour XOR 14; points
  // three pixels right of and above the sub-point lie on its arms.
  EXPECT_EQ(png->At(mx + 1 + 3, my + 1), rgb(plain.GetPixel(mx + 3, my) ^ 14));  // the cross
  EXPECT_EQ(png->At(mx + 1, my + 1 - 3), rgb(plain.GetPixel(mx, my - 3) ^ 14));
  for (int k = 10; k <= 170; k += 40) {
    SCOPED_TRACE(k);
    const int x = LonToX(p, s.edge[k].lon);
    const int y = LatToY(p, s.edge[k].lat);
    // A sampled point along the curve must differ from the plain map there.
    EXPECT_NE(png->At(x + 1, y + 1), rgb(plain.GetPixel(x, y)));  // the curve passes here
  }

  // Drawn again, everything goes: the map is as it was.
  EraseRegion(drawn, p, curve, CurveBody::kMoon);
  // Because drawing is by XOR, erasing redraws the same pixels and restores every one.
  EXPECT_EQ(drawn.Pixels(), plain.Pixels());
}

}  // namespace
}  // namespace kv::graphics
