#include "engine/station_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/arc_tangent.h"
#include "engine/numeric.h"
#include "engine/unit_phasor.h"

namespace kv::engine {
namespace {

constexpr Real kLowElevationLimit = 0.27925L;  // 16 degrees
constexpr Real kArcMinutesPerRadian = 3437.746770784939L;
constexpr Real kStatuteMilesPerNauticalMile = 1.150757576L;
constexpr Real kRoughHalfPi = 1.5708L;  // the great circle's own constant, not pi/2

// sqrt(1 - s*s), never NaN when rounding leaves |s| a hair above 1.
Real Cofactor(Real s) {
  return std::sqrt(std::max<Real>(0, 1 - s * s));
}

// The body's direction from one station before parallax: the trigonometry that the elevation
// and the azimuth share.
struct GeocentricView {
  UnitPhasor latitude;
  UnitPhasor declination;
  UnitPhasor hourAngle;
  Real sinElevation;  // g
  Real cosElevation;
};

GeocentricView ViewFrom(const StationPosition& station, const BodyPosition& body,
                        Real stationHourAngle) {
  GeocentricView v{PhasorOf(station.latitude), PhasorOf(body.declination),
                   PhasorOf(stationHourAngle), 0, 0};
  v.sinElevation =
      v.latitude.cos * v.hourAngle.cos * v.declination.cos + v.declination.sin * v.latitude.sin;
  v.cosElevation = Cofactor(v.sinElevation);
  return v;
}

// Lowers an elevation between 0 and 16 degrees by the low-elevation correction.
Real LowElevationCorrected(Real h) {
  if (h < 0 || h > kLowElevationLimit) return h;
  const Real z = kPi / 2 - h;
  const Real q = 0.9986047L * PhasorOf(0.9967614L * z).sin;
  const Real a = ArcTan2(q, Cofactor(q));
  const Real c = ((z - a) * 196.5411L - 0.6393802L * z) * 0.00104329L;
  return h - c;
}

// arctan(x / sqrt(1 - x^2)): the arc sine as the great circle writes it, +-pi/2 at |x| >= 1.
Real ArcSineByTangent(Real x) {
  const Real root = Cofactor(x);
  if (root == 0) return SignOf(x) * kPi / 2;
  return ArcTanOfQuotient(x, root);
}

// Station 2 moved off the coincident and the nearly antipodal cases, where the arc cosine of
// the distance formula degenerates. The caller's station is left as it is.
StationPosition Nudged(const StationPosition& station1, StationPosition station2) {
  if (station2.longitude == station1.longitude) station2.longitude += 0.000001L;
  if (station2.latitude == station1.latitude) station2.latitude += 0.000001L;
  if (std::fabs(station1.longitude - station2.longitude) > 3.124139L &&
      std::lround(station2.latitude * 120) == -std::lround(station1.latitude * 120)) {
    station2.longitude += 0.01745L;
  }
  return station2;
}

// Central angle between the stations, radians (station 2 already nudged).
Real CentralAngle(const StationPosition& station1, const StationPosition& station2) {
  const Real x = std::sin(station1.latitude) * std::sin(station2.latitude) +
                 std::cos(station1.latitude) * std::cos(station2.latitude) *
                     std::cos(station2.longitude - station1.longitude);
  return kRoughHalfPi - ArcSineByTangent(x);
}

Real ArcToMiles(Real angle) {
  return kArcMinutesPerRadian * angle * kStatuteMilesPerNauticalMile;
}

// h is the geocentric elevation ArcTan2(g, sqrt(1 - g*g)), so its sine and cosine are g and the
// root themselves.
ElevationFigures ElevationFrom(const GeocentricView& v, const BodyPosition& body,
                               Real stationHourAngle, bool withParallax) {
  ElevationFigures figures;
  figures.stationHourAngle = stationHourAngle;
  Real h = ArcTan2(v.sinElevation, v.cosElevation);
  if (withParallax) {
    h -=
        ArcTan2(kEarthRadiusKm * v.cosElevation, body.distanceKm - kEarthRadiusKm * v.sinElevation);
  }
  figures.trueElevation = h;
  figures.elevation = LowElevationCorrected(h);
  return figures;
}

// Both terms take the geocentric elevation: the body's direction before parallax, which on a
// spherical Earth does not change the azimuth.
Real AzimuthFrom(const GeocentricView& v) {
  Real x = 0;
  Real y = 0;
  if (v.latitude.cos * v.cosElevation > 0) {
    x = v.declination.sin / (v.latitude.cos * v.cosElevation) -
        (v.latitude.sin / v.latitude.cos) * (v.sinElevation / v.cosElevation);
    y = v.hourAngle.sin * v.declination.cos / v.cosElevation;
  } else {
    // At a pole or with the body in the zenith the azimuth is undefined; the same formula
    // multiplied through by cos(latitude)*cos(elevation) stays finite there.
    x = v.declination.sin - v.latitude.sin * v.sinElevation;
    y = v.hourAngle.sin * v.declination.cos * v.latitude.cos;
  }
  Real azimuth = ArcTan2(y, x);
  if (azimuth <= 0) azimuth += kTwoPi;
  return azimuth;
}

}  // namespace

ElevationFigures StationElevation(const StationPosition& station, const BodyPosition& body,
                                  bool withParallax) {
  const Real hourAngle = station.longitude - body.greenwichHourAngle;
  return ElevationFrom(ViewFrom(station, body, hourAngle), body, hourAngle, withParallax);
}

Real StationAzimuth(const StationPosition& station, const BodyPosition& body,
                    Real stationHourAngle) {
  return AzimuthFrom(ViewFrom(station, body, stationHourAngle));
}

LocalCoordinates LocateBody(const StationPosition& station, const BodyPosition& body,
                            bool withParallax) {
  const Real hourAngle = station.longitude - body.greenwichHourAngle;
  const GeocentricView view = ViewFrom(station, body, hourAngle);
  const ElevationFigures e = ElevationFrom(view, body, hourAngle, withParallax);
  return {e.stationHourAngle, e.trueElevation, e.elevation, AzimuthFrom(view)};
}

Real GreatCircleMiles(const StationPosition& station1, const StationPosition& station2) {
  return ArcToMiles(CentralAngle(station1, Nudged(station1, station2)));
}

Real GreatCircleBearing(const StationPosition& station1, const StationPosition& station2) {
  const StationPosition other = Nudged(station1, station2);
  // The arc goes through miles and back, as the distance shown does.
  const Real c = ArcToMiles(CentralAngle(station1, other)) / kStatuteMilesPerNauticalMile /
                 kArcMinutesPerRadian;
  const Real north = std::sin(other.latitude) - std::sin(station1.latitude) * std::cos(c);
  const Real across = std::sin(c) * std::cos(station1.latitude);
  // From a pole every way is south (or north): take the bearing's limit instead of 0/0.
  const Real x = across != 0 ? north / across : (north < 0 ? -1 : 1);
  Real bearing = kRoughHalfPi - ArcSineByTangent(x);
  if (std::sin(other.longitude - station1.longitude) > 0) bearing = kTwoPi - bearing;
  return bearing * kDegreesPerRadian;
}

void SwapStations(StationPosition& station1, StationPosition& station2) {
  std::swap(station1, station2);
}

GreatCircleFigures GreatCircle(const StationPosition& station1, const StationPosition& station2) {
  const Real miles = GreatCircleMiles(station1, station2);
  return {miles, miles * kKmPerStatuteMile, GreatCircleBearing(station1, station2),
          GreatCircleBearing(station2, station1)};
}

}  // namespace kv::engine
