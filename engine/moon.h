#pragma once

#include "engine/body_position.h"
#include "engine/real.h"

namespace kv::engine {

// Ecliptic longitude and latitude, radians; the longitude is not reduced to [0, 2*pi).
struct EclipticPosition {
  Real longitude = 0;
  Real latitude = 0;
};

// t below is an instant: day number + day fraction.

// Geocentric distance of the Moon in km.
Real MoonDistanceKm(Real t);

// Apparent semi-diameter in arc-minutes, rounded to 0.01, at a distance in km.
Real MoonSemiDiameter(Real distanceKm);

EclipticPosition MoonEclipticPosition(Real t);

// Right ascension [0, 2*pi] and declination of the Moon from its ecliptic position.
EquatorialPosition MoonEquatorialPosition(const EclipticPosition& ecliptic);

// The whole chain for one instant: distance, equatorial position and Greenwich hour angle.
BodyPosition MoonPosition(Real dayNumber, Real dayFraction);

}  // namespace kv::engine
