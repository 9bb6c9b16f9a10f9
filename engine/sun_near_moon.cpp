/*
 * Tests for new and full Moon by comparing the Moon's and Sun's right-ascension separation with
 * fixed radian bounds.
 */
#include "engine/sun_near_moon.h"

#include <cmath>

namespace kv::engine {

namespace {

// Separation in right ascension, [0, pi].
Real Separation(Real a, Real b) {
  Real x = std::fabs(a - b);
  // Differences above pi go the short way round: 6.2 and 0.1 differ by 6.1, giving about 0.18.
  if (x > kPi) x = std::fabs(x - kTwoPi);
  return x;
}

}  // namespace

bool SunNearMoon(Real moonRightAscension, Real sunRightAscension) {
  return Separation(moonRightAscension, sunRightAscension) < 0.1134464L;
}

bool MoonOppositeSun(Real moonRightAscension, Real sunRightAscension) {
  // The bound is pi minus the 0.1134464 used above.
  return Separation(moonRightAscension, sunRightAscension) > 3.028146253589793L;
}

}  // namespace kv::engine
