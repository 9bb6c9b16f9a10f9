#pragma once

#include "engine/real.h"

namespace kv::engine {

// New Moon: the right ascensions (radians) of Moon and Sun within 6.5 degrees.
bool SunNearMoon(Real moonRightAscension, Real sunRightAscension);

// Full Moon: the right ascensions within 6.5 degrees of opposite.
bool MoonOppositeSun(Real moonRightAscension, Real sunRightAscension);

}  // namespace kv::engine
