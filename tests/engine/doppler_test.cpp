#include "engine/doppler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/numeric.h"

namespace kv::engine {
namespace {

TEST(FormatDopplerTextTest, SignLeadingZeroAndUnit) {
  struct Case {
    Real khz;
    std::string text;
  };
  const Case cases[] = {
      {0.2154L, "+00.215 KHz"},  {-1.5L, "-01.500 KHz"},    {0, "00.000 KHz"},
      {0.0402L, "+00.040 KHz"},  {12.3456L, "+12.346 KHz"}, {-12.3456L, "-12.346 KHz"},
      {0.0625L, "+00.063 KHz"},   // an exact tie rounds away from zero
      {-0.0002L, "-00.000 KHz"},  // rounds to zero, keeps its minus
      {0.0004L, "+00.000 KHz"},   // positive, so the plus stays
      {9.9996L, "+010.000 KH"},   // below 10 before rounding; the field holds 11
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDopplerText(c.khz), c.text) << static_cast<double>(c.khz);
  }
}

Real Rad(Real degrees) {
  return degrees / 57.29577951L;
}

TEST(DopplerShiftKhzTest, MoonOnTheMeridianAtConstantDistanceGivesNoShift) {
  const DopplerEnd own{Rad(42), 0};
  EXPECT_EQ(DopplerShiftKhz(144, own, own, 14.85L, 14.85L, Rad(-10)), 0);
  EXPECT_EQ(DopplerText(144, own, own, 14.85L, 14.85L, Rad(-10)), "00.000 KHz");
}

TEST(DopplerShiftKhzTest, RotationTermOfBothEnds) {
  // Moon east of both stations (positive hour angles): approaching, positive shift.
  const DopplerEnd a{Rad(42), Rad(30)};
  const DopplerEnd b{Rad(-20), Rad(60)};
  const Real expected =
      432 * 1000000.0L *
      (1.491543624163076L *
       (std::cos(Rad(42)) * std::sin(Rad(30)) + std::cos(Rad(-20)) * std::sin(Rad(60))) *
       std::cos(Rad(5)) * 0.00001L) /
      10000;
  EXPECT_NEAR(DopplerShiftKhz(432, a, b, 15, 15, Rad(5)), expected, 1e-15L);
  EXPECT_GT(expected, 0);
  // The two ends are interchangeable, and a west Moon reverses the shift.
  EXPECT_NEAR(DopplerShiftKhz(432, b, a, 15, 15, Rad(5)), expected, 1e-15L);
  const DopplerEnd aWest{a.latitude, -a.hourAngle};
  const DopplerEnd bWest{b.latitude, -b.hourAngle};
  EXPECT_NEAR(DopplerShiftKhz(432, aWest, bWest, 15, 15, Rad(5)), -expected, 1e-15L);
}

TEST(DopplerShiftKhzTest, RangeTermFromTheSemiDiameters) {
  // Semi-diameter growing (Moon approaching over the next 12 hours): positive.
  const DopplerEnd own{Rad(42), 0};
  const Real m1 = 14.80L * 60;
  const Real m2 = 14.85L * 60;
  const Real expected = 144 * 1000000.0L * ((1 / m1 - 1 / m2) * 0.1L * 5.54L) / 10000;
  EXPECT_NEAR(DopplerShiftKhz(144, own, own, 14.80L, 14.85L, 0), expected, 1e-15L);
  EXPECT_GT(expected, 0);
  EXPECT_EQ(DopplerText(144, own, own, 14.80L, 14.85L, 0), "+00.030 KHz");
}

}  // namespace
}  // namespace kv::engine
