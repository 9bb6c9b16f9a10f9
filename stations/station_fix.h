#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/station_position.h"
#include "stations/grid_square.h"

namespace kv::stations {

inline constexpr std::size_t kFixCallWidth = 12;
inline constexpr std::size_t kFixNameWidth = 12;
inline constexpr std::size_t kFixGridWidth = 6;

// The label that stands in for a call when station 1 or 2 was given by grid or position.
inline constexpr std::string_view kStation1GridLabel = "Grid Square:";
inline constexpr std::string_view kStation2GridLabel = "Grid:";

// Where a station is and what its box shows. The engine uses the radians; the degrees
// place the station's marker on the map.
struct StationFix {
  std::string call;
  std::string name;  // station 2 only: the first name from its directory record
  std::string grid;
  LatLon degrees;                   // north-positive latitude, west-positive longitude
  engine::StationPosition radians;  // the same position, degrees x pi/180
  bool operator==(const StationFix& other) const;
};

// A fix with its texts cut to their widths and its radians worked out from the degrees.
StationFix MakeStationFix(std::string_view call, std::string_view grid, const LatLon& degrees);

}  // namespace kv::stations
