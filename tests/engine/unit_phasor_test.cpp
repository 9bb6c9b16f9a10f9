#include "engine/unit_phasor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/real.h"

namespace kv::engine {
namespace {

// Against the library's extended sine and cosine, across every quadrant and both signs of the
// angles the engine meets (a few turns either way), and at the quadrant boundaries.
TEST(UnitPhasorTest, MatchesTheLibrarysSineAndCosine) {
  Real worst = 0;
  for (Real angle = -20; angle < 20; angle += 0.000317L) {
    const UnitPhasor p = PhasorOf(angle);
    worst =
        std::max({worst, std::fabs(p.sin - std::sin(angle)), std::fabs(p.cos - std::cos(angle))});
  }
  for (int k = -12; k <= 12; ++k) {
    for (const Real nudge : {-1e-12L, 0.0L, 1e-12L}) {
      const Real angle = k * kPi / 4 + nudge;
      const UnitPhasor p = PhasorOf(angle);
      worst =
          std::max({worst, std::fabs(p.sin - std::sin(angle)), std::fabs(p.cos - std::cos(angle))});
    }
  }
  EXPECT_LT(worst, 1e-18L);
}

TEST(UnitPhasorTest, HugeAnglesFallBackToTheLibrary) {
  const UnitPhasor p = PhasorOf(1e6L);
  EXPECT_EQ(p.sin, std::sin(1e6L));
  EXPECT_EQ(p.cos, std::cos(1e6L));
}

TEST(UnitPhasorTest, ProductsAddAngles) {
  const UnitPhasor sum = PhasorOf(0.7L) * Conj(PhasorOf(2.9L));
  EXPECT_NEAR(sum.cos, std::cos(0.7L - 2.9L), 1e-18L);
  EXPECT_NEAR(sum.sin, std::sin(0.7L - 2.9L), 1e-18L);
}

}  // namespace
}  // namespace kv::engine
