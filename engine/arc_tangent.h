#pragma once

#include "engine/real.h"

namespace kv::engine {

// arctan(y/x) in [-pi/2, pi/2], to the last bits of the extended real and without rounding the
// quotient first; x = 0 gives +-pi/2 by the sign of y (0 for y = 0).
Real ArcTanOfQuotient(Real y, Real x);

}  // namespace kv::engine
