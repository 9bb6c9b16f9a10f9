#pragma once

namespace kv::graphics {

// How the map is laid on the screen, kept after the map is drawn: the map's size in
// pixels inside its frame, the equator row and the scale of the map file's units.
struct MapProjection {
  int width = 0;   // Wm
  int height = 0;  // Hm
  int equatorRow = 0;
  int unitsHigh = 1;  // |Ym| of the map file
};

MapProjection MakeProjection(int width, int height, int unitsHigh);

// Longitude (degrees, west positive) to a pixel column: the map starts at 60 degrees east
// on the left and runs eastward round the globe, 120 west in the middle.
int LonToX(const MapProjection& p, double lon);
// Latitude (degrees, north positive) to a pixel row, through the latitude table.
int LatToY(const MapProjection& p, double lat);
// A pixel column of the map to its longitude (degrees, west positive).
double XToLon(const MapProjection& p, int x);
// A pixel row to its latitude by search, in half degrees from 0.5 to 88.5; the equator
// row gives -0.5.
double YToLat(const MapProjection& p, int y);
// The latitude table's units from the equator for a latitude's magnitude in degrees.
double LatitudeUnits(double absLat);

}  // namespace kv::graphics
