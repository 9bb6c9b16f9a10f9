#pragma once

#include "engine/real.h"

namespace kv::engine {

// Greenwich mean sidereal time in hours, [0, 24), for a whole day number and the day fraction
// of the same instant.
Real SiderealTime(Real dayNumber, Real dayFraction);

// Greenwich hour angle of a body, radians in [0, 2*pi], from its right ascension and the
// sidereal time of the instant.
Real GreenwichHourAngle(Real rightAscension, Real siderealHours);

}  // namespace kv::engine
