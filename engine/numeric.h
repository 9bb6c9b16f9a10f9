#pragma once

#include "engine/real.h"

namespace kv::engine {

// Int of the old run time: truncation toward zero, kept as a real.
Real Int(Real x);

// Revolutions to radians, 2*pi*(x - Int(x)); a negative count gives a negative angle.
Real RevToRad(Real x);

// Int(x*n + 0.5)/n.
Real RoundTo(Real x, Real n);

// -1, 0 or +1.
int SignOf(Real x);

// Quadrant-correct arctangent of y/x in (-pi, pi]; x = 0 gives +-pi/2 by the sign of y
// (0 for y = 0).
Real ArcTan2(Real y, Real x);

// Degrees to radians with the constant 0.017453292519943295.
Real DegToRad(Real degrees);

// ln x / ln 10.
Real Log10(Real x);

// Degrees, minutes, seconds to radians; the sign of the degrees is the sign of the
// whole angle, so a position whose degrees are 0 ignores its minutes and seconds.
Real DmsToRad(int degrees, int minutes, int seconds);

}  // namespace kv::engine
