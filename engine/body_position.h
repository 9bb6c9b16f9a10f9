#pragma once

#include "engine/real.h"

namespace kv::engine {

// Right ascension and declination of a body, radians.
struct EquatorialPosition {
  Real rightAscension = 0;  // [0, 2*pi]
  Real declination = 0;     // [-pi/2, pi/2]
};

// Everything the station geometry needs of the body being evaluated.
struct BodyPosition {
  Real rightAscension = 0;      // radians, [0, 2*pi]
  Real declination = 0;         // radians, [-pi/2, pi/2]
  Real distanceKm = 0;          // geocentric; meaningful for the Moon only
  Real greenwichHourAngle = 0;  // radians, [0, 2*pi]
};

}  // namespace kv::engine
