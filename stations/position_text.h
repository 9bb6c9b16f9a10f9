#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/real.h"

namespace kv::stations {

// Directory position texts: the absolute value with two decimals, a space and the
// hemisphere letter, padded to the field ("42.50 N", "151.25 E"). Latitudes are
// north-positive, longitudes west-positive.
std::string LatitudeText(engine::Real latitude);
std::string LongitudeText(engine::Real longitude);

// Reads a position text back, the one reading every part of the program uses: spaces
// removed, the last character must be the hemisphere letter ("N" or "S", "W" or "E") and
// the rest a decimal number (an exponent allowed); "S" and "E" negate it. Anything else is
// refused.
std::optional<engine::Real> ParseLatitudeText(std::string_view text);
std::optional<engine::Real> ParseLongitudeText(std::string_view text);

// The same, with a refused text read as 0.
engine::Real ReadLatitudeText(std::string_view text);
engine::Real ReadLongitudeText(std::string_view text);

}  // namespace kv::stations
