#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/real.h"

namespace kv::stations {

// A position in decimal degrees: latitude north-positive, longitude west-positive.
struct LatLon {
  engine::Real latitude = 0;
  engine::Real longitude = 0;
};

// The centre of a Maidenhead square of 2, 4 or 6 upper-case characters. A two-character
// field gives the centre of its square 55, a four-character square its centre, a
// six-character subsquare its centre. Any other length has no position.
std::optional<LatLon> GridToLatLon(std::string_view grid);

// The six-character subsquare holding a position, or "N POLE" / "S POLE" at exactly
// +90 / -90. Positions outside the world are not checked: they give letters past R/X.
std::string LatLonToGrid(engine::Real latitude, engine::Real longitude);

}  // namespace kv::stations
