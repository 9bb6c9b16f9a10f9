/*
 * Tests SkyAndPathFigures, which takes an angle given here in hours and a distance in kilometres.
 * It gives the path loss over the perigee reference, the sky temperature and sky noise at 144 and
 * 432, and their sums as degradation. Expected figures are compared as RealToText strings, so they
 * hold only to the decimals shown.
 */
#include "engine/sky_and_path.h"

#include <gtest/gtest.h>

#include "engine/real_to_text.h"

namespace kv::engine {
namespace {

// 6 h gives a quarter turn, pi/2.
Real FromHours(Real hours) {
  return hours / 24 * kTwoPi;
}

// Used where only the sky figures are checked.
const Real kAnyDistance = 384400;

TEST(SkyAndPathFiguresTest, PathLossOverPerigee) {
  EXPECT_NEAR(SkyAndPathFigures(0, kPerigeeReferenceKm).pathLossOverPerigee, 0, 1e-15L);
  EXPECT_EQ(RealToText(SkyAndPathFigures(0, 406000).pathLossOverPerigee, 0, 2), "2.33");
  EXPECT_EQ(RealToText(SkyAndPathFigures(0, 402413).pathLossOverPerigee, 0, 2), "2.16");
  // Closer than the reference: a gain, shown negative.
  EXPECT_LT(SkyAndPathFigures(0, 350000).pathLossOverPerigee, 0);
}

TEST(SkyAndPathFiguresTest, SkyTemperatureAndNoiseShown) {
  struct Case {
    Real hours;
    const char* temp144;
    const char* noise144;
    const char* temp432;
    const char* noise432;
  };
  // Row 23.75 shows 239.3 only because RealToText rounds the decimal tie 275 × 0.87 = 239.25 away
  // from zero.
  const Case cases[] = {
      {9, "174.0", "0.00", "12.45", "0.00"},      // the coldest point of the path
      {18, "3306.0", "11.58", "149.40", "4.61"},  // the galactic centre
      {14.83L, "381.1", "2.75", "26.27", "0.76"}, {0.1L, "243.6", "1.13", "20.00", "0.43"},
      {23.75L, "239.3", "1.07", "19.30", "0.39"},  // between rows 48 and 49; 275 * 0.87
      {9.3L, "179.2", "0.10", "12.70", "0.01"},
  };
  for (const Case& c : cases) {
    const SkyAndPath f = SkyAndPathFigures(FromHours(c.hours), kAnyDistance);
    EXPECT_EQ(RealToText(f.skyTemp144, 0, 1), c.temp144) << c.hours;
    EXPECT_EQ(RealToText(f.skyNoise144, 0, 2), c.noise144) << c.hours;
    EXPECT_EQ(RealToText(f.skyTemp432, 0, 2), c.temp432) << c.hours;
    EXPECT_EQ(RealToText(f.skyNoise432, 0, 2), c.noise432) << c.hours;
  }
}

TEST(SkyAndPathFiguresTest, InterpolatesLinearlyBetweenRows) {
  // Rows 36 (17.5 h: 1850 K, 110 K) and 37 (18 h: 3800 K, 180 K).
  const SkyAndPath f = SkyAndPathFigures(FromHours(17.6L), kAnyDistance);
  // 17.6 h is a fifth of the way from 17.5 h to 18 h, hence 0.2. The 144 temperature is then
  // scaled by 0.87: 2240 × 0.87 = 1948.8. The 432 temperature is scaled by 0.83: 124 × 0.83 =
  // 102.92.
  EXPECT_NEAR(f.skyTemp144, (1850 + (3800 - 1850) * 0.2L) * 0.87L, 1e-9L);
  EXPECT_NEAR(f.skyTemp432, (110 + (180 - 110) * 0.2L) * 0.83L, 1e-9L);
}

TEST(SkyAndPathFiguresTest, DegradationIsSkyNoisePlusPathLoss) {
  const SkyAndPath f = SkyAndPathFigures(FromHours(14.83L), 402413);
  // Compared exactly, so degradation must be formed by this one addition and nothing else.
  EXPECT_EQ(f.degradation144, f.skyNoise144 + f.pathLossOverPerigee);
  EXPECT_EQ(f.degradation432, f.skyNoise432 + f.pathLossOverPerigee);
  EXPECT_EQ(RealToText(f.degradation144, 0, 2), "4.92");
  EXPECT_EQ(RealToText(f.degradation432, 0, 2), "2.92");
}

}  // namespace
}  // namespace kv::engine
