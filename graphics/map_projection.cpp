/*
 * Converts between degrees and pixels of the map. Longitude is linear across the width, with the
 * map's left edge at 60 degrees east. Latitude goes through a table of units from the equator at
 * 15-degree steps, interpolated linearly, scaled by height over unitsHigh and measured from the
 * equator row. YToLat inverts this by searching half-degree latitudes for the closest row.
 */
#include "graphics/map_projection.h"

#include <cmath>
#include <cstdlib>

namespace kv::graphics {

namespace {
constexpr double kTableLatitudes[] = {0, 15, 30, 45, 60, 75, 91};
constexpr double kTableUnits[] = {0, 21.872, 45.111, 69.717, 99.791, 138.067, 202.316};
constexpr int kTableRows = 7;

// The first table row (1-based, from 2) whose latitude exceeds `absLat`; 7 when none.
int RowAbove(double absLat) {
  for (int b = 2; b <= kTableRows; ++b) {
    if (kTableLatitudes[b - 1] > absLat) return b;
  }
  return kTableRows;
}

double Interpolate(int b, double absLat) {
  const double lower = kTableLatitudes[b - 2];
  // Example: absLat 20 gives b = 3, so (45.111 - 21.872) * (20 - 15) / 15 + 21.872 ≈ 29.618 units.
  return (kTableUnits[b - 1] - kTableUnits[b - 2]) * (absLat - lower) / 15 + kTableUnits[b - 2];
}

int RoundHalfAway(double v) {
  return static_cast<int>(std::lround(v));
}
}  // namespace

MapProjection MakeProjection(int width, int height, int unitsHigh) {
  return {width, height, RoundHalfAway(height / 2.0), unitsHigh == 0 ? 1 : std::abs(unitsHigh)};
}

double LatitudeUnits(double absLat) {
  return Interpolate(RowAbove(absLat), absLat);
}

int LonToX(const MapProjection& p, double lon) {
  // Example: longitude 0 gives a = 300, so on a 640-pixel map x = 300 * 640 / 360 ≈ 533.
  const double a = lon >= -60 ? 300 - lon : -(lon + 60);
  return RoundHalfAway(a * p.width / 360);
}

int LatToY(const MapProjection& p, double lat) {
  const int b = RowAbove(std::fabs(lat));
  if (std::fmod(lat, 15.0) == 0) lat += 0.1;  // keeps the table's rows off the grid lines
  const double v = Interpolate(b, std::fabs(lat));
  const int offset = RoundHalfAway(v * p.height / p.unitsHigh);
  return lat > 0 ? p.equatorRow - offset : p.equatorRow + offset;
}

double XToLon(const MapProjection& p, int x) {
  const double a = x / (p.width / 360.0);
  return a >= 120 ? 300 - a : -60 - a;
}

double YToLat(const MapProjection& p, int y) {
  const int r = y <= p.equatorRow ? y : p.equatorRow - std::abs(y - p.equatorRow);
  int best = 90;
  double result = 0;
  for (int e = 1; e <= 177; ++e) {
    const int d = std::abs(r - LatToY(p, e / 2.0 + 0.05));
    if (d < best) {
      best = d;
      result = e / 2.0;
    }
  }
  return y < p.equatorRow ? result : -result;
}

}  // namespace kv::graphics
