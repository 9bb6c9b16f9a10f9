#include "engine/sidereal_time.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/unit_phasor.h"

namespace kv::engine {

Real SiderealTime(Real dayNumber, Real dayFraction) {
  const Real d = dayNumber - 35735;  // days since 1950 January 1, 0h UT
  Real a = 0.0657098232L * d;
  a = a - 24 * Int(a / 24);
  Real s = a + 6.67170278L + 1.0027379093L * (24 * dayFraction);
  // Nutation in right ascension from the longitude of the Moon's node.
  const Real node = DegToRad(372.1133L - 0.0529539L * (d + dayFraction));
  s = s + 0.00029L * PhasorOf(node).sin;
  // Reduced downwards, not towards zero: before 1950 the sum can be negative, and a
  // negative sidereal time would give a GHA below zero.
  s = s - 24 * std::floor(s / 24);
  return s < 24 ? s : 0;
}

Real GreenwichHourAngle(Real rightAscension, Real siderealHours) {
  Real gha = siderealHours * 0.2617994L - rightAscension;
  if (gha < 0) gha += kTwoPi;
  if (gha > kTwoPi) gha -= kTwoPi;
  return gha;
}

}  // namespace kv::engine
