#pragma once

#include <string>
#include <string_view>

#include "engine/real.h"

namespace kv::stations {

// Directory position texts: the absolute value with two decimals, a space and the
// hemisphere letter, padded to the field ("42.50 N", "151.25 E"). Latitudes are
// north-positive, longitudes west-positive.
std::string LatitudeText(engine::Real latitude);
std::string LongitudeText(engine::Real longitude);

// Reads a position text back: spaces removed, the last character (the hemisphere letter)
// dropped, the rest read as a number, negated when "S" (latitude) or "E" (longitude)
// stands anywhere in the text. Text that is no number reads as 0.
engine::Real ReadLatitudeText(std::string_view text);
engine::Real ReadLongitudeText(std::string_view text);

}  // namespace kv::stations
