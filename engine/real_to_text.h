#pragma once

#include <string>

#include "engine/real.h"

namespace kv::engine {

// A number as the old run time writes it with a width and decimals: fixed-point with
// `decimals` digits after the point (none and no point for 0; negative counts as 0),
// right-aligned in at least `width` characters.
//
// Like that run time, the value is first taken to 18 significant decimal digits (the
// precision of its extended-real conversion), and those digits are rounded half away from
// zero: 0.125 gives "0.13", and so does a computed value a few units of the 19th digit
// off a decimal tie (275 * 0.87 gives "239.3" at one decimal). A negative value that
// rounds to zero keeps its minus sign ("-0.00"); a negative zero does not count as
// negative. Non-finite values, which no figure may carry, give "?".
std::string RealToText(Real value, int width, int decimals);

}  // namespace kv::engine
