#pragma once

#include <optional>
#include <string>

#include "engine/body_position.h"
#include "engine/polarization.h"
#include "engine/real.h"
#include "engine/sky_and_path.h"
#include "engine/station_geometry.h"
#include "engine/station_position.h"

namespace kv::engine {

// A station with its view of the Moon at the instant (LocateBody with parallax).
struct StationMoonView {
  StationPosition position;
  LocalCoordinates moon;
};

struct PathInputs {
  Real instant = 0;  // day number + day fraction
  int bandMhz = 144;
  BodyPosition moon;           // at the instant, from MoonPosition
  Real sunRightAscension = 0;  // radians, from SunPosition
  StationMoonView station1;
  std::optional<StationMoonView> station2;  // while station 2 is active
};

// How the two stations' polarizations meet.
struct PolarizationFigures {
  Real angle1 = 0;  // degrees, [0, 180)
  Real angle2 = 0;
  SpatialOffset offset;  // kept sense while the angles are equal
  Real maxNr = 0;        // dB, 0..25
};

// `previousSense` is the offset sense of the last evaluation, kept when the angles are equal.
PolarizationFigures ComputePolarizationFigures(const StationMoonView& station1,
                                               const StationMoonView& station2,
                                               Sense previousSense);

struct PathFigures {
  std::string echoDopplerText;
  // The station-2 figures: empty, zero and the previous sense while station 2 is inactive.
  std::string mutualDopplerText;
  PolarizationFigures polarization;
  SkyAndPath sky;
  bool sunNearMoon = false;
  bool moonOppositeSun = false;
};

// All figures of one instant in the realtime order.
PathFigures ComputePathFigures(const PathInputs& in, Sense previousSense);

}  // namespace kv::engine
