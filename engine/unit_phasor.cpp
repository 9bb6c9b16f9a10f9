#include "engine/unit_phasor.h"

#include <cmath>
#include <cstddef>

namespace kv::engine {
namespace {

// pi/2 in two parts: the first with spare low bits so that a few multiples of it are exact.
constexpr Real kHalfPiHigh = 0xc90fdaa22168c2p-55L;
constexpr Real kHalfPiLow = 0xd313198a2e037073p-121L;
constexpr Real kTwoOverPi = 0.636619772367581343075535053490057448L;

// Beyond this the two-part reduction loses bits; the engine's angles stay far below it.
constexpr Real kReductionLimit = 1024;

// Adding and taking away 1.5 * 2^63 rounds an extended real below 2^62 to the nearest integer,
// as rint does, without the slow rounding instruction.
constexpr Real kRoundingShift = 0x1.8p63L;

constexpr Real InverseFactorial(int n) {
  Real f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return 1 / f;
}

// Taylor coefficients on [-pi/4, pi/4], highest first: the first omitted terms are below 1e-24.
constexpr Real kSin[] = {InverseFactorial(21),
                         -InverseFactorial(19),
                         InverseFactorial(17),
                         -InverseFactorial(15),
                         InverseFactorial(13),
                         -InverseFactorial(11),
                         InverseFactorial(9),
                         -InverseFactorial(7),
                         InverseFactorial(5),
                         -InverseFactorial(3),
                         1};
constexpr Real kCos[] = {-InverseFactorial(22), InverseFactorial(20),  -InverseFactorial(18),
                         InverseFactorial(16),  -InverseFactorial(14), InverseFactorial(12),
                         -InverseFactorial(10), InverseFactorial(8),   -InverseFactorial(6),
                         InverseFactorial(4),   -InverseFactorial(2),  1};

template <std::size_t N>
Real Horner(const Real (&coefficients)[N], Real x) {
  Real sum = coefficients[0];
  for (std::size_t i = 1; i < N; ++i) sum = sum * x + coefficients[i];
  return sum;
}

}  // namespace

UnitPhasor PhasorOf(Real angle) {
  if (!(std::fabs(angle) < kReductionLimit)) return {std::cos(angle), std::sin(angle)};
  const Real quarterTurns = (angle * kTwoOverPi + kRoundingShift) - kRoundingShift;
  const Real r = (angle - quarterTurns * kHalfPiHigh) - quarterTurns * kHalfPiLow;
  const Real r2 = r * r;
  const Real s = r * Horner(kSin, r2);
  const Real c = Horner(kCos, r2);
  switch (static_cast<long>(quarterTurns) & 3) {
    case 0:
      return {c, s};
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    default:
      return {s, -c};
  }
}

}  // namespace kv::engine
