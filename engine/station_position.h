#pragma once

#include "engine/real.h"

namespace kv::engine {

// A station's place on the Earth, radians: latitude north positive, longitude WEST positive.
struct StationPosition {
  Real latitude = 0;
  Real longitude = 0;
};

}  // namespace kv::engine
