/*
 * Pins the numeric helpers at their edges: every quadrant and axis of ArcTan2, the signed fraction
 * RevToRad keeps, half-up then truncate in RoundTo, and how DmsToRad takes its sign from the
 * degrees.
 */
#include "engine/numeric.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

struct ArcTan2Case {
  Real y, x, expected;
};

TEST(ArcTan2Test, EveryQuadrantAndAxis) {
  const ArcTan2Case cases[] = {
      {0, 1, 0},    {1, 1, kPi / 4},        {1, 0, kPi / 2},   {1, -1, 3 * kPi / 4},
      {0, -1, kPi}, {-1, -1, -3 * kPi / 4}, {-1, 0, -kPi / 2}, {-1, 1, -kPi / 4},
      {0, 0, 0},
  };
  for (const ArcTan2Case& c : cases) {
    EXPECT_NEAR(ArcTan2(c.y, c.x), c.expected, 1e-18L)
        << "y " << static_cast<double>(c.y) << " x " << static_cast<double>(c.x);
  }
}

TEST(RevToRadTest, KeepsTheFractionWithItsSign) {
  EXPECT_NEAR(RevToRad(2.25L), kPi / 2, 1e-17L);
  EXPECT_NEAR(RevToRad(-0.25L), -kPi / 2, 1e-17L);
  // -3.75 revolutions keeps -0.75, which is -3pi/2 rather than +pi/2.
  EXPECT_NEAR(RevToRad(-3.75L), -3 * kPi / 2, 1e-17L);
}

// Worked negative case: -1.26 times 10 is -12.6, adding a half gives -12.1, which truncates to
// -12, so the result is -1.2.
TEST(RoundToTest, TruncatesAfterAddingAHalf) {
  EXPECT_EQ(RoundTo(15.5430L, 100), 15.54L);
  EXPECT_EQ(RoundTo(15.5460L, 100), 15.55L);
  EXPECT_EQ(RoundTo(53997.0L, 10), 53997);
  // Truncation toward zero: negative values round up.
  EXPECT_EQ(RoundTo(-1.26L, 10), -1.2L);
}

TEST(DmsToRadTest, DegreesCarryTheSign) {
  EXPECT_NEAR(DmsToRad(42, 30, 0), DegToRad(42.5L), 1e-18L);
  EXPECT_NEAR(DmsToRad(-71, 15, 36), DegToRad(-71.26L), 1e-18L);
  // Minutes and seconds take the sign of the degrees, whatever their own sign, so both spellings
  // give -71.26.
  EXPECT_NEAR(DmsToRad(-71, -15, -36), DegToRad(-71.26L), 1e-18L);
  EXPECT_EQ(DmsToRad(0, 30, 30), 0);  // no sign, no minutes
}

TEST(NumericTest, SmallHelpers) {
  EXPECT_EQ(SignOf(-0.1L), -1);
  EXPECT_EQ(SignOf(0), 0);
  EXPECT_EQ(SignOf(3), 1);
  EXPECT_NEAR(DegToRad(180), kPi, 1e-15L);
  EXPECT_NEAR(Log10(1000), 3, 1e-18L);
  EXPECT_EQ(Int(-2.7L), -2);
}

}  // namespace
}  // namespace kv::engine
