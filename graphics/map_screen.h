#pragma once

#include "graphics/graphics_layout.h"
#include "graphics/map_projection.h"
#include "graphics/world_map.h"
#include "platform/graphics/graphics_driver.h"

namespace kv::graphics {

inline constexpr const char* kMapTitle = "KELVORA 3.06 by QQ0QQ";

// The marker shapes of the map: a cross for the Moon and the Sun, a bar for station 1, a
// double bar for station 2. Drawn in XOR, so drawing one again erases it.
enum class Marker { kMoon, kSun, kStation1, kStation2 };

// Frames the map, puts the coastline dots, the title and (with a mouse) the reset button,
// and with `fillLand` ("-F") fills the land masses with a checkerboard from the seeds.
// Leaves the viewport on the map and returns the projection.
MapProjection DrawMap(platform::graphics::GraphicsDriver& g, const GraphicsLayout& layout,
                      const WorldMap& map, bool fillLand, bool mousePresent);

// Sets the viewport to the map (inside its frame).
void SetMapViewport(platform::graphics::GraphicsDriver& g, const GraphicsLayout& layout);

// Draws (or, drawn a second time, erases) a marker at a position in degrees (west and
// north positive).
void DrawMarker(platform::graphics::GraphicsDriver& g, const MapProjection& p, Marker marker,
                double lonDegrees, double latDegrees);

// The RESET button's rectangle in map coordinates.
PixelRect ResetButton(platform::graphics::GraphicsDriver& g);

}  // namespace kv::graphics
