/*
 * Draws the edge of the region where the Moon or the Sun is up on the map. ComputeCurveSamples
 * finds the points 89.8 degrees from the sub-body point for directions 180..360. UpdateRegion
 * projects them into points[180..360] and mirrors them about the sub-point's x to fill
 * points[1..179]. Drawing uses XOR, so drawing a shown curve erases it: UpdateRegion redraws the
 * old curve before drawing the new one, EraseRegion draws it once more, and `shown` records which
 * state the screen is in.
 */
#include "graphics/visibility_curve.h"

#include <cmath>
#include <cstdlib>

#include "graphics/map_screen.h"

namespace kv::graphics {

namespace pg = platform::graphics;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951;
constexpr double kSmallestDeclination = 0.0069813170083528895;  // 0.4 degrees
constexpr double kEdgeDistance = 1.5672344300320937;            // 89.8 degrees
constexpr int kEdgeJump = 20;  // a larger step in x leaves one map edge for the other
constexpr int kHatchStep = 5;

double ToMapLongitude(double degrees) {
  // Folds 0..360 degrees into -180..180: 270 gives -(180 + (180 - 270)) = -90.
  return degrees > 180 ? -(180 + (180 - degrees)) : degrees;
}

void DrawCurve(pg::GraphicsDriver& g, const MapProjection& p, const VisibilityCurve& c,
               CurveBody body) {
  const bool moon = body == CurveBody::kMoon;
  g.SetWriteMode(pg::WriteMode::kXor);
  g.BeginFigure();
  g.SetColor(moon ? 7 : 14);
  g.SetLineStyle(moon ? pg::kSolidLine : pg::kDottedLine, pg::kThickWidth);
  // Joins consecutive points and closes the loop from 360 back to 1.
  for (int i = 1; i <= 360; ++i) {
    const pg::Point& a = c.points[i];
    const pg::Point& b = c.points[i == 360 ? 1 : i + 1];
    // A step of more than 20 pixels in x is where the curve leaves one map edge for the other, so
    // that segment is not drawn.
    if (std::abs(b.x - a.x) <= kEdgeJump) g.Line(a.x, a.y, b.x, b.y);
  }
  if (c.hatched) {
    g.SetLineStyle(pg::kDottedLine, pg::kNormalWidth);
    // Hatches run from the curve to the bottom edge for a declination of zero or more, and to the
    // top edge otherwise.
    const int edge = c.declination >= 0 ? p.height : 0;
    for (int x = kHatchStep; x < p.width - 2; x += kHatchStep) {
      // For each hatch column, the curve point nearest in x gives the line's start.
      int best = 1;
      for (int i = 2; i <= 360; ++i) {
        if (std::abs(c.points[i].x - x) < std::abs(c.points[best].x - x)) best = i;
      }
      g.Line(x, c.points[best].y, x, edge);
    }
  }
  g.EndFigure();
  // Copy mode and the normal solid line are restored, so the marker below is not XOR-drawn.
  g.SetWriteMode(pg::WriteMode::kCopy);
  g.SetLineStyle(pg::kSolidLine, pg::kNormalWidth);
  DrawMarker(g, p, moon ? Marker::kMoon : Marker::kSun, c.subPoint.lon, c.subPoint.lat);
}
}  // namespace

CurveSamples ComputeCurveSamples(double gha, double declination) {
  CurveSamples s;
  double delta = declination;
  // A declination under 0.4 degrees becomes ±0.4; zero goes negative because `delta > 0` is false.
  if (std::fabs(delta) < kSmallestDeclination) {
    delta = delta > 0 ? kSmallestDeclination : -kSmallestDeclination;
  }
  s.declination = delta;
  s.subPoint = {ToMapLongitude(gha * kDegreesPerRadian), delta * kDegreesPerRadian};
  const double sinRho = std::sin(kEdgeDistance);
  const double cosRho = std::cos(kEdgeDistance);
  for (int k = 0; k <= 180; ++k) {
    // The end directions 180 and 360 are taken half a degree inside, at 180.5 and 359.5.
    const double theta = (k == 0 ? 180.5 : k == 180 ? 359.5 : 180 + k) / kDegreesPerRadian;
    // Latitude of the point at angular distance rho and bearing theta from the sub-point, by the
    // spherical law of cosines.
    const double lat =
        std::asin(sinRho * std::cos(theta) * std::cos(delta) + std::sin(delta) * cosRho);
    const double cosDl =
        (cosRho - std::sin(delta) * std::sin(lat)) / (std::cos(delta) * std::cos(lat));
    // The cosine is clamped to [-1, 1] so that rounding cannot make acos return NaN.
    double lon = std::acos(std::fmax(-1.0, std::fmin(1.0, cosDl))) + gha;
    // Longitudes past pi wrap negative: 1.2 pi becomes -((pi - 1.2 pi) + pi) = -0.8 pi.
    if (lon > kPi) lon = -((kPi - lon) + kPi);
    s.edge[k] = {lon * kDegreesPerRadian, lat * kDegreesPerRadian};
  }
  return s;
}

void UpdateRegion(pg::GraphicsDriver& g, const MapProjection& p, VisibilityCurve& curve,
                  CurveBody body, double gha, double declination) {
  // The old curve has to be XOR-erased while its stored points still match the screen.
  if (curve.shown) DrawCurve(g, p, curve, body);
  const CurveSamples s = ComputeCurveSamples(gha, declination);
  curve.subPoint = s.subPoint;
  curve.declination = s.declination;
  curve.hatched = body == CurveBody::kMoon;
  for (int k = 0; k <= 180; ++k) {
    curve.points[180 + k] = {LonToX(p, s.edge[k].lon), LatToY(p, s.edge[k].lat)};
  }
  const int subX = LonToX(p, s.subPoint.lon);
  // Example: with subX 300, a mirrored point at x 350 lands at 250; results off the map wrap by
  // its width.
  for (int i = 1; i < 180; ++i) {  // the other half mirrors about the sub-point
    const pg::Point& m = curve.points[360 - i];
    int x = 2 * subX - m.x;
    if (x < 0) x += p.width;
    if (x > p.width) x -= p.width;
    curve.points[i] = {x, m.y};
  }
  DrawCurve(g, p, curve, body);
  curve.shown = true;
}

void EraseRegion(pg::GraphicsDriver& g, const MapProjection& p, VisibilityCurve& curve,
                 CurveBody body) {
  // Drawing a curve that is not shown would paint it rather than erase it.
  if (!curve.shown) return;
  DrawCurve(g, p, curve, body);
  curve.shown = false;
}

}  // namespace kv::graphics
