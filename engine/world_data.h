#pragma once

#include <array>

#include "engine/body_position.h"
#include "engine/real.h"
#include "engine/world_locations.h"

namespace kv::engine {

// The Moon as seen from one location of the world overview.
struct WorldLocation {
  Real latitude = 0;           // degrees, north positive
  Real longitude = 0;          // degrees, west positive
  Real elevation = 0;          // radians
  Real azimuth = 0;            // radians
  Real polarizationAngle = 0;  // degrees
  Real spatialOffset = 0;      // degrees, against station 1
  Real maxNr = 0;              // dB, magnitude
};

using WorldData = std::array<WorldLocation, kWorldLocationCount>;

// Every location's figures for the Moon at `moon` (its Greenwich hour angle, declination
// and distance), against station 1's polarization angle in degrees.
WorldData ComputeWorldData(const BodyPosition& moon, Real station1PolarizationAngle);

// Means over a region's locations.
struct RegionAverages {
  Real elevation = 0;  // radians
  Real maxNr = 0;      // dB
  Real azimuth = 0;    // radians
};

RegionAverages AverageRegion(const WorldData& data, const WorldRegion& region);

}  // namespace kv::engine
