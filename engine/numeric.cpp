/*
 * Small numeric helpers on the extended real: truncation, rounding, unit conversion and a
 * quadrant-aware arctangent.
 */
#include "engine/numeric.h"

#include <cmath>
#include <cstdlib>

#include "engine/arc_tangent.h"

namespace kv::engine {

Real Int(Real x) {
  return std::trunc(x);
}

Real RevToRad(Real x) {
  return kTwoPi * (x - Int(x));
}

Real RoundTo(Real x, Real n) {
  // Example: RoundTo(2.345, 100) gives Int(234.5 + 0.5) = 235, that is 2.35.
  return Int(x * n + 0.5L) / n;
}

int SignOf(Real x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

Real ArcTan2(Real y, Real x) {
  if (x > 0) return ArcTanOfQuotient(y, x);
  // Example: for x = -1, y = 1, arctan(-1) + pi gives 3pi/4.
  if (x < 0) return y >= 0 ? ArcTanOfQuotient(y, x) + kPi : ArcTanOfQuotient(y, x) - kPi;
  return SignOf(y) * kPi / 2;
}

Real DegToRad(Real degrees) {
  return degrees * 0.017453292519943295L;
}

Real Log10(Real x) {
  return std::log(x) / std::log(10.0L);
}

Real DmsToRad(int degrees, int minutes, int seconds) {
  const int s = SignOf(degrees);
  // Example: DmsToRad(-12, 30, 0) is -12.5 degrees in radians.
  return DegToRad(degrees + s * std::abs(minutes) / 60.0L + s * std::abs(seconds) / 3600.0L);
}

}  // namespace kv::engine
