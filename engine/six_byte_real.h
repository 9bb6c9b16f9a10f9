#pragma once

#include <array>
#include <cstdint>

#include "engine/real.h"

namespace kv::engine {

// The old run time's 6-byte real: byte 0 the exponent biased by 129 (0 means zero),
// bytes 1..5 a 39-bit mantissa with an implied leading 1, least significant byte first,
// and the sign in the top bit of byte 5. No infinities, NaNs or denormals exist.
using SixByteReal = std::array<std::uint8_t, 6>;

// Largest and smallest magnitudes the format holds.
inline constexpr Real kSixByteRealMax = 0x1.fffffffffep126L;
inline constexpr Real kSixByteRealMin = 0x1p-128L;

// Nearest representable value (ties to an even mantissa); beyond the largest magnitude
// (infinities too) the largest with the value's sign; below the smallest, zero or the
// smallest, whichever is nearer (halfway gives zero). NaN encodes as zero.
SixByteReal EncodeSixByteReal(Real value);

Real DecodeSixByteReal(const SixByteReal& bytes);

// The value a field holds once stored in the format.
Real RoundToSixByteReal(Real value);

}  // namespace kv::engine
