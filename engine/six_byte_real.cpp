/*
 * Converts extended reals to and from the 6-byte layout. EncodeSixByteReal splits the magnitude
 * with frexp, rounds it to a 40-bit significand and hands exponent, mantissa and sign to Pack.
 * DecodeSixByteReal rebuilds the significand with its hidden bit and rescales it with ldexp.
 * RoundToSixByteReal chains the two.
 */
#include "engine/six_byte_real.h"

#include <cmath>

namespace kv::engine {

namespace {

// A value of 1 is frexp's 0.5 with exponent 1, stored as 1 - 1 + 129 = 129.
constexpr int kBias = 129;
constexpr int kMantissaBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;
constexpr std::uint64_t kMantissaMask = kHiddenBit - 1;
constexpr std::uint8_t kSignBit = 0x80;

SixByteReal Pack(int exponent, std::uint64_t mantissa, bool negative) {
  SixByteReal bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) {
    // Byte 5 receives bits 32..39, and bit 39 would land on the sign bit, so callers pass the
    // mantissa with the hidden bit already masked off.
    bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  }
  if (negative) bytes[5] |= kSignBit;
  return bytes;
}

// |value| scaled to a 40-bit significand (hidden bit included), rounded to nearest even.
std::uint64_t RoundedSignificand(Real fraction) {
  // A fraction in [0.5, 1) scales to [2^39, 2^40).
  const Real scaled = std::ldexp(fraction, kMantissaBits + 1);  // exact: 64-bit mantissa
  const Real whole = std::floor(scaled);
  const Real rest = scaled - whole;
  auto significand = static_cast<std::uint64_t>(whole);
  // Ties go to the even significand: a rest of exactly 0.5 rounds up only when the significand is
  // odd.
  if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0)) ++significand;
  return significand;
}

}  // namespace

SixByteReal EncodeSixByteReal(Real value) {
  if (std::isnan(value) || value == 0) return SixByteReal{};
  const bool negative = std::signbit(value);
  const Real magnitude = std::fabs(value);
  // Infinities land here too and saturate to the largest magnitude.
  if (magnitude >= kSixByteRealMax) return Pack(255, kMantissaMask, negative);
  if (magnitude < kSixByteRealMin) {
    // Above half the smallest magnitude gives exponent 1 with a zero mantissa; half or less gives
    // zero.
    return magnitude > kSixByteRealMin / 2 ? Pack(1, 0, negative) : SixByteReal{};
  }
  int binaryExponent = 0;
  const Real fraction = std::frexp(magnitude, &binaryExponent);  // [0.5, 1)
  std::uint64_t significand = RoundedSignificand(fraction);
  // Rounding up a fraction just below 1 gives 2^40, which is renormalized to 2^39 with the
  // exponent one higher.
  if (significand == 2 * kHiddenBit) {
    significand = kHiddenBit;
    ++binaryExponent;
  }
  const int exponent = binaryExponent - 1 + kBias;
  if (exponent > 255) return Pack(255, kMantissaMask, negative);
  return Pack(exponent, significand & kMantissaMask, negative);
}

Real DecodeSixByteReal(const SixByteReal& bytes) {
  if (bytes[0] == 0) return 0;
  std::uint64_t mantissa = bytes[5] & ~kSignBit;
  for (int i = 4; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  const Real magnitude =
      std::ldexp(static_cast<Real>(kHiddenBit | mantissa), bytes[0] - kBias - kMantissaBits);
  return (bytes[5] & kSignBit) != 0 ? -magnitude : magnitude;
}

Real RoundToSixByteReal(Real value) {
  return DecodeSixByteReal(EncodeSixByteReal(value));
}

}  // namespace kv::engine
