/*
 * Draws the world map screen and the markers on it. DrawMap frames the map and narrows the
 * viewport to the inside of the frame. It builds the projection from that viewport, scales the map
 * file's dots into it, fills land from seeds when asked, then writes the title and the reset
 * button. DrawMarker needs the returned projection to place a marker. Markers are XOR-drawn, so
 * erasing one needs the same position and projection that drew it.
 */
#include "graphics/map_screen.h"

namespace kv::graphics {

namespace pg = platform::graphics;

namespace {
constexpr int kFrameColor = 7;
constexpr int kDotColor = 6;
constexpr int kTitleColor = 15;
constexpr int kTitleSize = 4;
constexpr int kResetColor = 13;
constexpr pg::FillPattern kCheckerboard = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr int kSeedMapWidth = 640;
constexpr int kSeedMapHeight = 348;

struct MarkerShape {
  int dx1, dy1, dx2, dy2;
  enum Kind { kCross, kBar, kDoubleBar } kind;
  int color;
};

// Station 2 falls through to the final return, which gives the double bar in colour 5.
MarkerShape ShapeOf(Marker marker) {
  switch (marker) {
    case Marker::kMoon:
      return {-3, -3, 3, 3, MarkerShape::kCross, 14};
    case Marker::kSun:
      return {-5, -5, 5, 5, MarkerShape::kCross, 14};
    case Marker::kStation1:
      return {-2, -2, 2, 2, MarkerShape::kBar, 13};
    case Marker::kStation2:
      break;
  }
  return {-2, -2, 2, 2, MarkerShape::kDoubleBar, 5};
}

void FillLand(pg::GraphicsDriver& g) {
  const pg::Viewport& v = g.GetViewport();
  const double width = v.right - v.left;
  const double height = v.bottom - v.top;
  g.SetFillPattern(kCheckerboard, kDotColor);
  for (const FillSeed& seed : kLandFillSeeds) {
    // Seeds are given for a 640 by 348 map and scaled to the viewport, truncated. Example: on a
    // 638-pixel-wide viewport seed x 320 becomes 319.
    g.FloodFill(static_cast<int>(width / kSeedMapWidth * seed.x),
                static_cast<int>(height / kSeedMapHeight * seed.y), kDotColor);
  }
}
}  // namespace

void SetMapViewport(pg::GraphicsDriver& g, const GraphicsLayout& layout) {
  // The map viewport lies one pixel inside the frame rectangle, and with clipping on, map drawing
  // never touches the frame line.
  g.SetViewport(layout.map.left + 1, layout.map.top + 1, layout.map.right - 1,
                layout.map.bottom - 1, true);
}

PixelRect ResetButton(pg::GraphicsDriver& g) {
  const pg::TextSettings saved = g.GetTextSettings();
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  // The width is measured in the default font at size 1, and the caller's text settings are put
  // back afterwards. The button spans (1,1) to that width plus 3, 11 pixels down.
  const int right = g.TextWidth("Reset") + 3;
  g.SetTextSettings(saved);
  return {1, 1, right, 11};
}

MapProjection DrawMap(pg::GraphicsDriver& g, const GraphicsLayout& layout, const WorldMap& map,
                      bool fillLand, bool mousePresent) {
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
  g.SetWriteMode(pg::WriteMode::kCopy);
  g.SetLineStyle(pg::kSolidLine, pg::kNormalWidth);
  g.SetColor(kFrameColor);
  g.Rectangle(layout.map.left, layout.map.top, layout.map.right, layout.map.bottom);
  SetMapViewport(g, layout);
  const pg::Viewport& v = g.GetViewport();
  // The projection is sized from the clipped viewport, not from the layout rectangle, so it
  // matches the area the dots and markers are drawn in.
  const MapProjection projection = MakeProjection(v.right - v.left, v.bottom - v.top, map.height);

  g.SetColor(kDotColor);
  for (const MapDot& dot : map.dots) {
    // Each map-file coordinate is scaled to pixels with the product taken in long before the
    // division.
    g.PutPixel(static_cast<int>(static_cast<long>(dot.x) * projection.width / map.width),
               static_cast<int>(static_cast<long>(dot.y) * projection.height / map.height),
               g.GetColor());
  }
  // The land is filled before the title is written: on the lower screens the title
  // crosses the Arctic coasts, and a fill would run out through the gaps it leaves.
  if (fillLand) FillLand(g);
  g.SetColor(kTitleColor);
  g.SetTextStyle(pg::TextFont::kStroked, kTitleSize);
  g.SetTextJustify(pg::HorizontalJustify::kLeft, pg::VerticalJustify::kTop);
  g.OutTextXY(projection.width / 4, 1, kMapTitle);
  if (mousePresent) {
    const PixelRect button = ResetButton(g);
    g.SetColor(kResetColor);
    g.Rectangle(button.left, button.top, button.right, button.bottom);
    g.SetTextStyle(pg::TextFont::kDefault, 1);
    g.SetTextJustify(pg::HorizontalJustify::kCenter, pg::VerticalJustify::kCenter);
    g.OutTextXY((button.left + button.right) / 2 + 1, (button.top + button.bottom) / 2 + 1,
                "RESET");
    // Justification goes back to left and top, as set for the title, after the centred button
    // text.
    g.SetTextJustify(pg::HorizontalJustify::kLeft, pg::VerticalJustify::kTop);
  }
  return projection;
}

void DrawMarker(pg::GraphicsDriver& g, const MapProjection& p, Marker marker, double lonDegrees,
                double latDegrees) {
  const MarkerShape s = ShapeOf(marker);
  const int x = LonToX(p, lonDegrees);
  const int y = LatToY(p, latDegrees);
  // Only the colour is saved. Write mode and line style are set back to copy and normal width
  // afterwards, not to what the caller had.
  const int savedColor = g.GetColor();
  // In XOR mode a second identical drawing restores the pixels underneath, which is how a marker
  // is erased before it moves.
  g.SetWriteMode(pg::WriteMode::kXor);
  g.SetLineStyle(pg::kSolidLine, pg::kThickWidth);
  g.SetColor(s.color);
  g.BeginFigure();
  switch (s.kind) {
    case MarkerShape::kCross:
      g.Line(x + s.dx1, y, x + s.dx2, y);
      g.Line(x, y + s.dy1, x, y + s.dy2);
      break;
    case MarkerShape::kBar:
      g.Line(x, y + s.dy1, x, y + s.dy2);
      break;
    case MarkerShape::kDoubleBar:
      g.Line(x + s.dx1, y + s.dy1, x + s.dx1, y + s.dy2);
      g.Line(x + s.dx2, y + s.dy1, x + s.dx2, y + s.dy2);
      break;
  }
  g.EndFigure();
  g.SetWriteMode(pg::WriteMode::kCopy);
  g.SetLineStyle(pg::kSolidLine, pg::kNormalWidth);
  g.SetColor(savedColor);
}

}  // namespace kv::graphics
