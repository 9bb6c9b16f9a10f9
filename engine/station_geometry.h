#pragma once

#include "engine/body_position.h"
#include "engine/real.h"
#include "engine/station_position.h"

namespace kv::engine {

inline constexpr Real kEarthRadiusKm = 6378.16L;
inline constexpr Real kDegreesPerRadian = 57.29577951L;
inline constexpr Real kKmPerStatuteMile = 1.60936357L;

// What StationElevation finds for one body and one station, radians.
struct ElevationFigures {
  Real stationHourAngle = 0;  // station longitude (west positive) minus the body's GHA
  Real trueElevation = 0;     // after parallax (Moon only), before the low-elevation correction
  Real elevation = 0;         // the displayed elevation
};

// One body as one station sees it, radians; azimuth in (0, 2*pi] from north through east.
struct LocalCoordinates {
  Real stationHourAngle = 0;
  Real trueElevation = 0;
  Real elevation = 0;
  Real azimuth = 0;
};

// Hour angle and elevation; the Moon's parallax only when asked (withParallax).
ElevationFigures StationElevation(const StationPosition& station, const BodyPosition& body,
                                  bool withParallax);

// Azimuth from the station's latitude, the body's declination and the station hour angle.
Real StationAzimuth(const StationPosition& station, const BodyPosition& body,
                    Real stationHourAngle);

// StationElevation and StationAzimuth together.
LocalCoordinates LocateBody(const StationPosition& station, const BodyPosition& body,
                            bool withParallax);

// Great-circle distance in statute miles; the stations are not changed.
Real GreatCircleMiles(const StationPosition& station1, const StationPosition& station2);

// Bearing in degrees from station 1 to station 2; swap the arguments for the reciprocal.
Real GreatCircleBearing(const StationPosition& station1, const StationPosition& station2);

// Exchanges the two stations' positions.
void SwapStations(StationPosition& station1, StationPosition& station2);

// The figures of the terrestrial box.
struct GreatCircleFigures {
  Real miles = 0;
  Real kilometres = 0;
  Real bearing = 0;            // degrees
  Real reciprocalBearing = 0;  // degrees, from station 2 back to station 1
};

GreatCircleFigures GreatCircle(const StationPosition& station1, const StationPosition& station2);

}  // namespace kv::engine
