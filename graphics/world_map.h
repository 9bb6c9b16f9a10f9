#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kv::graphics {

inline constexpr std::string_view kWorldMapFile = "KV_MAP.DAT";

// A map dot in map units, from the top-left corner.
struct MapDot {
  int x = 0;
  int y = 0;
};

// "KV_MAP.DAT": the extents (full width and height in map units) and the coastline dots.
struct WorldMap {
  int width = 0;
  int height = 0;
  std::vector<MapDot> dots;
};

// Reads the map. A missing file ends the program with the run time's "file not found"
// (2), a damaged one (no extents, zero extents, a part record) with "disk read error"
// (100), both naming the file.
WorldMap ReadWorldMap(const std::string& path = std::string(kWorldMapFile));

// Inland points of the supplied map's land masses, for a 640 x 348 map, where "-F" starts
// its fills (tools/worldmap/make_world_map.py chose them).
struct FillSeed {
  int x = 0;
  int y = 0;
};
inline constexpr std::array<FillSeed, 10> kLandFillSeeds = {{
    {355, 105},  // North America
    {430, 189},  // South America
    {568, 163},  // Africa
    {613, 91},   // Europe and western Russia
    {71, 83},    // Asia east of 60 E
    {131, 204},  // Australia
    {462, 57},   // Greenland
    {568, 303},  // Antarctica
    {96, 173},   // Borneo
    {391, 36},   // Ellesmere Island
}};

}  // namespace kv::graphics
