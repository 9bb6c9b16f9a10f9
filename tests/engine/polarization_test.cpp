#include "engine/polarization.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"
#include "engine/real_to_text.h"

namespace kv::engine {
namespace {

TEST(ComputeSpatialOffsetTest, OffsetAndSense) {
  struct Case {
    Real a1;
    Real a2;
    Sense previous;
    Real offset;
    Sense sense;
  };
  const Case cases[] = {
      {10, 40, Sense::kNone, 30, Sense::kClockwise},
      {40, 10, Sense::kNone, 30, Sense::kCounterClockwise},
      {10, 120, Sense::kNone, 70, Sense::kCounterClockwise},  // 110 folds, sense reverses
      {120, 10, Sense::kNone, 70, Sense::kClockwise},
      {0, 90, Sense::kNone, 90, Sense::kClockwise},  // 90 itself does not fold
      {179, 0, Sense::kNone, 1, Sense::kClockwise},
      {55, 55, Sense::kCounterClockwise, 0, Sense::kCounterClockwise},  // equal keeps it
      {55, 55, Sense::kClockwise, 0, Sense::kClockwise},
      {55, 55, Sense::kNone, 0, Sense::kNone},
  };
  for (const Case& c : cases) {
    const SpatialOffset r = ComputeSpatialOffset(c.a1, c.a2, c.previous);
    EXPECT_NEAR(r.degrees, c.offset, 1e-15L) << c.a1 << " " << c.a2;
    EXPECT_EQ(r.sense, c.sense) << c.a1 << " " << c.a2;
  }
}

TEST(SenseTest, TextsAndReversal) {
  EXPECT_EQ(SenseText(Sense::kClockwise), "CW");
  EXPECT_EQ(SenseText(Sense::kCounterClockwise), "CCW");
  EXPECT_EQ(SenseText(Sense::kNone), "");
  EXPECT_EQ(Reversed(Sense::kClockwise), Sense::kCounterClockwise);
  EXPECT_EQ(Reversed(Sense::kCounterClockwise), Sense::kClockwise);
  EXPECT_EQ(Reversed(Sense::kNone), Sense::kNone);
}

TEST(ComputeMaxNRTest, ShownWithOneDecimal) {
  struct Case {
    Real offset;
    const char* shown;
  };
  const Case cases[] = {
      {0, "0.0"},   {30, "6.0"},  {80, "0.5"},     {10, "0.5"}, {-30, "6.0"},   {60, "6.0"},
      {40, "15.2"}, {44, "25.0"}, {44.9L, "25.0"}, {90, "0.0"}, {22.5L, "3.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealToText(ComputeMaxNR(c.offset), 0, 1), c.shown) << c.offset;
  }
}

// 57.29577951 is a little below 180/pi, so at exactly 45 degrees the cosine comes out a
// tiny negative number whose logarithm is undefined: the cap applies.
TEST(ComputeMaxNRTest, FortyFiveDegreesGivesTheCap) {
  EXPECT_LT(std::cos(90 / 57.29577951L), 0);
  EXPECT_EQ(ComputeMaxNR(45), kMaxNrCap);
  EXPECT_EQ(ComputeMaxNR(-45), kMaxNrCap);
  EXPECT_EQ(ComputeMaxNR(45.0000001L), kMaxNrCap);
}

TEST(ComputeMaxNRTest, NeverAboveTheCapNorNegative) {
  for (Real r = -90; r <= 90; r += 0.01L) {
    const Real nr = ComputeMaxNR(r);
    ASSERT_TRUE(std::isfinite(nr)) << static_cast<double>(r);
    ASSERT_GE(nr, 0) << static_cast<double>(r);
    ASSERT_LE(nr, kMaxNrCap) << static_cast<double>(r);
  }
}

Real Rad(Real degrees) {
  return degrees / 57.29577951L;
}

// The parallactic angle q of the same sky position, by the textbook formula, for a check
// independent of the arc tangent of the code. The formula counts the angle the other way
// round: the result is 90 - q reduced to [0, 180).
Real ExpectedAngle(Real latitude, Real azimuth, Real elevation) {
  const Real declination = std::asin(std::sin(latitude) * std::sin(elevation) +
                                     std::cos(latitude) * std::cos(elevation) * std::cos(azimuth));
  const Real hourAngle =
      std::atan2(-std::sin(azimuth) * std::cos(elevation),
                 std::sin(elevation) * std::cos(latitude) -
                     std::cos(elevation) * std::sin(latitude) * std::cos(azimuth));
  const Real q = std::atan2(std::sin(hourAngle), std::tan(latitude) * std::cos(declination) -
                                                     std::sin(declination) * std::cos(hourAngle));
  return std::fmod(90 - q * 57.29577951L + 360, 180);
}

TEST(PolarizationAngleTest, IsTheParallacticAngleShiftedBy90) {
  struct Case {
    Real latitude;
    Real azimuth;
    Real elevation;
  };
  const Case cases[] = {
      {42, 163.9L, 35.03L}, {42, 100, 10}, {42, 260, 20}, {-33.5L, 30, 45},
      {-33.5L, 300, 5},     {60, 170, 2},  {10, 80, 70},  {51.5L, 200, 25},
  };
  for (const Case& c : cases) {
    const Real angle = PolarizationAngle(Rad(c.latitude), Rad(c.azimuth), Rad(c.elevation));
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 180);
    // 57.29577951 is 5e-9 short of 180/pi, hence the tolerance.
    EXPECT_NEAR(angle, ExpectedAngle(Rad(c.latitude), Rad(c.azimuth), Rad(c.elevation)), 1e-7L)
        << c.latitude << " " << c.azimuth << " " << c.elevation;
  }
}

TEST(PolarizationAngleTest, TheFormulasOwnQuadrantRule) {
  // Moon rising in the east at the horizon of a northern station: arctan > 0 -> 180 - x.
  const Real east = PolarizationAngle(Rad(42), Rad(90), 0);
  EXPECT_NEAR(east, 180 - std::atan(std::tan(Rad(42))) * 57.29577951L, 1e-12L);
  // Setting in the west: arctan < 0 -> -x.
  const Real west = PolarizationAngle(Rad(42), Rad(270), 0);
  EXPECT_NEAR(west, std::atan(std::tan(Rad(42))) * 57.29577951L, 1e-12L);
}

TEST(PolarizationAngleTest, ZeroDenominatorTakesTheLimit) {
  // cos(latitude) * sin(azimuth) exactly 0: azimuth 0 (Moon due north).
  EXPECT_EQ(PolarizationAngle(Rad(42), 0, Rad(20)), 90);
  // Latitude 0 and azimuth 0 with the Moon at the horizon: numerator 0 as well.
  EXPECT_EQ(PolarizationAngle(0, 0, 0), 0);
  // Near the limit the angle approaches 90 from both sides.
  EXPECT_NEAR(PolarizationAngle(Rad(42), 1e-12L, Rad(20)), 90, 1e-6L);
  EXPECT_NEAR(PolarizationAngle(Rad(42), -1e-12L, Rad(20)), 90, 1e-6L);
  // A station at the pole (cos of the converted latitude is not exactly 0) stays finite.
  EXPECT_TRUE(std::isfinite(PolarizationAngle(Rad(90), Rad(120), Rad(10))));
  EXPECT_TRUE(std::isfinite(PolarizationAngle(kPi / 2, kPi, 0)));
}

}  // namespace
}  // namespace kv::engine
