/*
 * Computes, for each of the world overview's fixed places, the Moon's elevation and azimuth there,
 * its polarization angle, the size of its spatial offset against station 1 and the maximum figure
 * derived from that offset. It also averages elevation, that maximum and azimuth over a region.
 * AverageRegion reads the finished array by the region's location numbers, so ComputeWorldData
 * must run first.
 */
#include "engine/world_data.h"

#include <cstddef>

#include "engine/polarization.h"
#include "engine/station_geometry.h"

namespace kv::engine {

namespace {

WorldLocation Locate(const WorldPlace& place, const BodyPosition& moon,
                     Real station1PolarizationAngle) {
  WorldLocation l;
  l.latitude = place.latitude;
  l.longitude = place.longitude;
  const StationPosition station{place.latitude / kDegreesPerRadian,
                                place.longitude / kDegreesPerRadian};
  const LocalCoordinates local = LocateBody(station, moon, true);
  l.elevation = local.elevation;
  l.azimuth = local.azimuth;
  l.polarizationAngle = PolarizationAngle(station.latitude, l.azimuth, l.elevation);
  // Only the size of the offset matters here; its sense is not kept.
  l.spatialOffset =
      ComputeSpatialOffset(station1PolarizationAngle, l.polarizationAngle, Sense::kNone).degrees;
  l.maxNr = ComputeMaxNR(l.spatialOffset);
  return l;
}

}  // namespace

WorldData ComputeWorldData(const BodyPosition& moon, Real station1PolarizationAngle) {
  WorldData data;
  for (std::size_t i = 0; i < data.size(); ++i) {
    data[i] = Locate(kWorldPlaces[i], moon, station1PolarizationAngle);
  }
  return data;
}

RegionAverages AverageRegion(const WorldData& data, const WorldRegion& region) {
  RegionAverages sum;
  // Location numbers start at 1, so location n sits at index n - 1: Eastern N.A. (1..5) reads
  // indices 0..4 and divides by 5.
  for (int n = region.firstLocation; n <= region.lastLocation; ++n) {
    const WorldLocation& l = data[static_cast<std::size_t>(n - 1)];
    sum.elevation += l.elevation;
    sum.maxNr += l.maxNr;
    sum.azimuth += l.azimuth;
  }
  const int count = region.lastLocation - region.firstLocation + 1;
  return {sum.elevation / count, sum.maxNr / count, sum.azimuth / count};
}

}  // namespace kv::engine
