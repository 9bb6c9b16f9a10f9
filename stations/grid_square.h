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
// +90 / -90. A position on a boundary belongs to the square it starts. Positions outside
// the world are not checked: their field letters go past R.
std::string LatLonToGrid(engine::Real latitude, engine::Real longitude);

// Latitude within -90..90 and longitude within -180..180: a grid square means something.
bool OnTheWorld(engine::Real latitude, engine::Real longitude);

}  // namespace kv::stations
