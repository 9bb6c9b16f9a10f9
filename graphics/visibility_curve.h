#pragma once

#include <array>

#include "graphics/map_projection.h"
#include "platform/graphics/graphics_driver.h"

namespace kv::graphics {

// A place on the map in degrees, west and north positive.
struct MapPlace {
  double lon = 0;
  double lat = 0;
};

// The points 89.8 degrees from the sub-body point for the directions 180..360 (the ends
// taken half a degree inside), from the body's Greenwich hour angle and declination
// (radians; a declination under 0.4 degrees counts as 0.4 with its sign, 0 as negative).
struct CurveSamples {
  MapPlace subPoint;
  double declination = 0;          // radians, after the 0.4-degree rule
  std::array<MapPlace, 181> edge;  // edge[k] is direction 180 + k
};
CurveSamples ComputeCurveSamples(double greenwichHourAngle, double declination);

// The visibility curve of the Moon or the Sun as it stands on the map, so that drawing it
// again erases it.
struct VisibilityCurve {
  bool shown = false;
  bool hatched = false;  // the Moon's: the side where it is down
  MapPlace subPoint;
  double declination = 0;
  std::array<platform::graphics::Point, 361> points{};  // entries 1..360 used
};

enum class CurveBody { kMoon, kSun };

// UpdateMoonRegion / UpdateSunRegion: erases the curve on the map (if any) and draws it
// for the body's new position. The viewport must be the map's.
void UpdateRegion(platform::graphics::GraphicsDriver& g, const MapProjection& p,
                  VisibilityCurve& curve, CurveBody body, double greenwichHourAngle,
                  double declination);
// Draws the curve once more, which erases it; it is then no longer shown.
void EraseRegion(platform::graphics::GraphicsDriver& g, const MapProjection& p,
                 VisibilityCurve& curve, CurveBody body);

}  // namespace kv::graphics
