/*
 * Tests the six-byte real format both ways: known values against their exact bytes, rounding to
 * nearest with ties to an even mantissa, zero and saturation at the range ends, and the relative
 * error that rounding keeps.
 */
#include "engine/six_byte_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kv::engine {
namespace {

struct LayoutCase {
  Real value;
  SixByteReal bytes;
};

// Exponent biased by 129, mantissa least significant byte first, sign in the top bit.
TEST(SixByteRealTest, LayoutOfKnownValues) {
  // Ten traced: 10 is 1.25 × 2^3, so the exponent byte is 3 + 129 = 0x84, and the fraction .25
  // sets 0x20 in the top mantissa byte; the leading 1 is implied and not stored.
  const LayoutCase cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},
      {1, {0x81, 0, 0, 0, 0, 0}},
      {-1, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5L, {0x80, 0, 0, 0, 0, 0}},
      {10, {0x84, 0, 0, 0, 0, 0x20}},
      {-144, {0x88, 0, 0, 0, 0, 0x90}},
      {1 + 0x1p-39L, {0x81, 0x01, 0, 0, 0, 0}},
      {kSixByteRealMax, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {-kSixByteRealMin, {0x01, 0, 0, 0, 0, 0x80}},
  };
  for (const LayoutCase& c : cases) {
    EXPECT_EQ(EncodeSixByteReal(c.value), c.bytes) << static_cast<double>(c.value);
    // Every value in the table fits the format, so decoding must give it back exactly.
    EXPECT_EQ(DecodeSixByteReal(c.bytes), c.value) << static_cast<double>(c.value);
  }
}

TEST(SixByteRealTest, InexactValueIsStoredRounded) {
  const SixByteReal tenth{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C};  // last bit rounded up
  EXPECT_EQ(EncodeSixByteReal(0.1L), tenth);
  // The decoded value is the rounded one, slightly above 0.1, not 0.1 itself.
  EXPECT_EQ(DecodeSixByteReal(tenth), 0x1.999999999ap-4L);
}

TEST(SixByteRealTest, ZeroExponentDecodesAsZeroWhateverTheMantissa) {
  // An exponent byte of zero means zero, so the mantissa and sign bytes are ignored.
  EXPECT_EQ(DecodeSixByteReal({0, 0x12, 0x34, 0x56, 0x78, 0x9A}), 0);
}

TEST(SixByteRealTest, EncodingPicksTheNearestValue) {
  const Real ulp = 0x1p-39L;  // of values in [1, 2)
  struct Case {
    Real value;
    Real stored;
  };
  // Values below half the smallest magnitude flush to zero, half of it included; anything past the
  // largest, infinity too, saturates with its sign; NaN becomes zero.
  const Case cases[] = {
      {1 + ulp * 0.49L, 1},
      {1 + ulp * 0.51L, 1 + ulp},
      {1 + ulp * 0.5L, 1},            // halfway: even mantissa
      {1 + ulp * 1.5L, 1 + 2 * ulp},  // halfway: even mantissa
      {2 - ulp * 0.5L, 2},            // rounds into the next exponent
      {-(2 - ulp * 0.25L), -2},
      {kSixByteRealMin * 0.51L, kSixByteRealMin},
      {kSixByteRealMin * 0.49L, 0},
      {kSixByteRealMin * 0.5L, 0},
      {kSixByteRealMax * 2, kSixByteRealMax},  // no infinity: the largest value
      {-std::numeric_limits<Real>::infinity(), -kSixByteRealMax},
      {std::numeric_limits<Real>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToSixByteReal(c.value), c.stored) << static_cast<double>(c.value);
  }
}

TEST(SixByteRealTest, RoundTripKeepsAbout12SignificantDigits) {
  for (const Real value : {1.005L, 275.09L, -0.03L, 79432.8L, 1.38e-23L, 6.02e23L}) {
    const Real stored = RoundToSixByteReal(value);
    // 2^-40 of the value is at least half the spacing of a 39-bit fraction at that magnitude, the
    // most that rounding to nearest can move it.
    EXPECT_LE(std::fabs(stored - value), std::fabs(value) * 0x1p-40L) << static_cast<double>(value);
    // Rounding a stored value again must not move it.
    EXPECT_EQ(RoundToSixByteReal(stored), stored);
  }
}

}  // namespace
}  // namespace kv::engine
