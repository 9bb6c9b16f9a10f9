#include "engine/polarity_calculation.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

TEST(PolarityCalculationTest, TransmitPolarizationFromTheObservedReceivePolarization) {
  struct Case {
    SpatialOffset offset;
    Real bestRx;
    Real netFaraday;
    Sense faradaySense;
    Real tx;
    Sense txSense;
    Sense rxSense;
  };
  const Case cases[] = {
      // sigma = +30, rho = 10: Faraday 20 CCW, k = 40, TX = 50.
      {{30, Sense::kClockwise},
       10,
       20,
       Sense::kCounterClockwise,
       50,
       Sense::kClockwise,
       Sense::kClockwise},
      // sigma = -30, rho = 10: Faraday 40 CW, k = -80, TX = -70.
      {{30, Sense::kCounterClockwise},
       10,
       40,
       Sense::kClockwise,
       -70,
       Sense::kCounterClockwise,
       Sense::kClockwise},
      // sigma = 80, rho = -60: Faraday 140 CCW, k = 280 - 180 = 100, TX = 40.
      {{80, Sense::kClockwise},
       -60,
       140,
       Sense::kCounterClockwise,
       40,
       Sense::kClockwise,
       Sense::kCounterClockwise},
      // sigma = 20, rho = 70: Faraday 50 CW, k = -100, TX = -30.
      {{20, Sense::kClockwise},
       70,
       50,
       Sense::kClockwise,
       -30,
       Sense::kCounterClockwise,
       Sense::kClockwise},
      // sigma = -50, rho = 80: Faraday 130 CW, k = 260 - 180 = 80 -> -80, TX = 0: CW.
      {{50, Sense::kCounterClockwise},
       80,
       130,
       Sense::kClockwise,
       0,
       Sense::kClockwise,
       Sense::kClockwise},
      // sigma = 60, rho = -45: Faraday 105 CCW, k = 210 - 180 = 30, TX = -15.
      {{60, Sense::kClockwise},
       -45,
       105,
       Sense::kCounterClockwise,
       -15,
       Sense::kCounterClockwise,
       Sense::kCounterClockwise},
      // sigma = 10, rho = 10: no Faraday (CW by the rule), TX = RX.
      {{10, Sense::kClockwise}, 10, 0, Sense::kClockwise, 10, Sense::kClockwise, Sense::kClockwise},
      // sigma = 80, rho = 30: Faraday 50 CCW, k = 100, TX = 130 -> -50.
      {{80, Sense::kClockwise},
       30,
       50,
       Sense::kCounterClockwise,
       -50,
       Sense::kCounterClockwise,
       Sense::kClockwise},
      // sigma = -80, rho = -30: Faraday 50 CW, k = -100, TX = -130 -> 50.
      {{80, Sense::kCounterClockwise},
       -30,
       50,
       Sense::kClockwise,
       50,
       Sense::kClockwise,
       Sense::kCounterClockwise},
  };
  for (const Case& c : cases) {
    const PolarityResult r = PolarityCalculation(c.offset, c.bestRx);
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.degrees << " "
                                    << SenseText(c.offset.sense) << " rx " << c.bestRx);
    EXPECT_EQ(r.rxPol, c.bestRx);
    EXPECT_EQ(r.rxSense, c.rxSense);
    EXPECT_EQ(r.netFaraday, c.netFaraday);
    EXPECT_EQ(r.faradaySense, c.faradaySense);
    EXPECT_EQ(r.txPol, c.tx);
    EXPECT_EQ(r.txSense, c.txSense);
  }
}

}  // namespace
}  // namespace kv::engine
