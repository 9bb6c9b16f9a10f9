#include "engine/arc_tangent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv::engine {
namespace {

// Against the library's extended arc tangent: quotients from 1e-30 to 1e30 in all four sign
// combinations, so every table step, both sides of y = x and the tiny and huge ends are met.
TEST(ArcTanOfQuotientTest, MatchesTheLibrarysArcTangent) {
  Real worstRelative = 0;
  for (Real y = 1e-30L; y < 1e30L; y *= 1.0137L) {
    for (const Real x : {1.0L, 0.731L, 3.7e5L}) {
      for (const Real sy : {1.0L, -1.0L}) {
        for (const Real sx : {1.0L, -1.0L}) {
          const Real expected = std::atan((sy * y) / (sx * x));
          const Real got = ArcTanOfQuotient(sy * y, sx * x);
          worstRelative = std::max(worstRelative, std::fabs(got / expected - 1));
        }
      }
    }
  }
  EXPECT_LT(worstRelative, 1e-18L);
}

// Quotients at the table steps and half way between them, where the step choice turns over.
TEST(ArcTanOfQuotientTest, StepsAndTheirMidpoints) {
  Real worst = 0;
  for (int k = 0; k <= 64; ++k) {
    for (const Real nudge : {-1e-15L, 0.0L, 1e-15L}) {
      const Real q = k / 64.0L + nudge;
      worst = std::max({worst, std::fabs(ArcTanOfQuotient(q, 1) - std::atan(q)),
                        std::fabs(ArcTanOfQuotient(1, q) - std::atan(1 / q))});
    }
  }
  EXPECT_LT(worst, 5e-19L);
}

TEST(ArcTanOfQuotientTest, AxesZerosAndInfinities) {
  constexpr Real kInf = std::numeric_limits<Real>::infinity();
  struct Case {
    Real y, x, expected;
  };
  const Case cases[] = {
      {0, 1, 0},       {0, -1, 0},         {1, 0, kPi / 2},   {-1, 0, -kPi / 2},
      {0, 0, 0},       {kInf, 1, kPi / 2}, {1, kInf, 0},      {-kInf, -3, kPi / 2},
      {1, 1, kPi / 4}, {-1, 1, -kPi / 4},  {1, -1, -kPi / 4}, {-2, -2, kPi / 4},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ArcTanOfQuotient(c.y, c.x), c.expected, 1e-19L)
        << "y " << static_cast<double>(c.y) << " x " << static_cast<double>(c.x);
  }
  EXPECT_TRUE(std::isnan(ArcTanOfQuotient(std::nanl(""), 1)));
}

}  // namespace
}  // namespace kv::engine
