/*
 * Builds station fixes from a call, a grid and a position in degrees, and compares two fixes field
 * by field.
 */
#include "stations/station_fix.h"

#include "engine/numeric.h"
#include "screen/text_helpers.h"

namespace kv::stations {

// The positions compare with exact floating-point equality, in both degrees and radians.
bool StationFix::operator==(const StationFix& other) const {
  return call == other.call && name == other.name && grid == other.grid &&
         degrees.latitude == other.degrees.latitude &&
         degrees.longitude == other.degrees.longitude &&
         radians.latitude == other.radians.latitude && radians.longitude == other.radians.longitude;
}

StationFix MakeStationFix(std::string_view call, std::string_view grid, const LatLon& degrees) {
  StationFix fix;
  // The call is cut to 12 characters and the grid to 6. The radians are worked out from the same
  // degrees, so a fix made here always has both forms in step.
  fix.call = screen::Limit(call, kFixCallWidth);
  fix.grid = screen::Limit(grid, kFixGridWidth);
  fix.degrees = degrees;
  fix.radians = {engine::DegToRad(degrees.latitude), engine::DegToRad(degrees.longitude)};
  return fix;
}

}  // namespace kv::stations
