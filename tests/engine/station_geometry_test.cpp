#include "engine/station_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/numeric.h"

namespace kv::engine {
namespace {

constexpr Real kDeg = 57.29577951L;

StationPosition Degrees(Real latitude, Real longitude) {
  return {DegToRad(latitude), DegToRad(longitude)};
}

const StationPosition kBoston = Degrees(42.0L, 71.0L);
const StationPosition kLondon = Degrees(51.5L, 0.1L);

// A body seen from a station on the equator at the given geocentric elevation (due east).
BodyPosition RisingBody(Real elevationDegrees, Real distanceKm) {
  BodyPosition body;
  body.declination = 0;
  body.greenwichHourAngle = -(kPi / 2 - DegToRad(elevationDegrees));
  body.distanceKm = distanceKm;
  return body;
}

const StationPosition kEquator = Degrees(0, 0);

// The quadrant rule of the arc tangent with the library's own arc tangent of the quotient.
Real LiteralArcTan2(Real y, Real x) {
  if (x > 0) return std::atan(y / x);
  if (x < 0) return y >= 0 ? std::atan(y / x) + kPi : std::atan(y / x) - kPi;
  return SignOf(y) * kPi / 2;
}

// arctan(x / sqrt(1 - x^2)) with its limits, as the great circle and the correction write it.
Real LiteralArcSine(Real x) {
  const Real root = std::sqrt(std::max<Real>(0, 1 - x * x));
  return root == 0 ? SignOf(x) * kPi / 2 : std::atan(x / root);
}

// The elevation, its corrections and the azimuth with one library call per sine, cosine,
// tangent and arc tangent.
LocalCoordinates LiteralLocateBody(const StationPosition& station, const BodyPosition& body) {
  using std::cos;
  using std::sin;
  const Real lat = station.latitude;
  const Real dec = body.declination;
  const Real ha = station.longitude - body.greenwichHourAngle;
  const Real g = cos(lat) * cos(ha) * cos(dec) + sin(dec) * sin(lat);
  const Real geocentric = LiteralArcTan2(g, std::sqrt(1 - g * g));
  const Real h = geocentric - LiteralArcTan2(kEarthRadiusKm * cos(geocentric),
                                             body.distanceKm - kEarthRadiusKm * sin(geocentric));
  Real corrected = h;
  if (h >= 0 && h <= 0.27925L) {
    const Real z = kPi / 2 - h;
    const Real a = LiteralArcSine(0.9986047L * sin(0.9967614L * z));
    corrected = h - ((z - a) * 196.5411L - 0.6393802L * z) * 0.00104329L;
  }
  const Real x = sin(dec) / (cos(lat) * cos(geocentric)) - std::tan(lat) * std::tan(geocentric);
  const Real y = sin(ha) * cos(dec) / cos(geocentric);
  return {ha, h, corrected, LiteralArcTan2(y, x)};
}

// The Moon of two centuries at an irregular step from stations of both hemispheres, low and
// high latitudes: every hour angle, the horizon band of the low-elevation correction included.
TEST(StationGeometryTest, MatchesTheLiteralFormulas) {
  const StationPosition stations[] = {kBoston, kLondon, Degrees(-33.9L, -151.2L), Degrees(65, -25)};
  Real worst = 0;
  int corrected = 0;
  for (Real t = DayNumber(1901, 1, 1); t < DayNumber(2099, 12, 31); t += 3.7137L) {
    const BodyPosition moon = MoonPosition(std::floor(t), t - std::floor(t));
    for (const StationPosition& station : stations) {
      const LocalCoordinates fast = LocateBody(station, moon, true);
      const LocalCoordinates literal = LiteralLocateBody(station, moon);
      if (literal.elevation != literal.trueElevation) ++corrected;
      worst = std::max({worst, std::fabs(fast.trueElevation - literal.trueElevation),
                        std::fabs(fast.elevation - literal.elevation),
                        std::fabs(std::remainder(fast.azimuth - literal.azimuth, kTwoPi))});
    }
  }
  EXPECT_LE(worst, 1e-15L);
  EXPECT_GT(corrected, 1000);  // the correction's band was crossed often
}

TEST(StationGeometryTest, MoonOverBostonNewYear2000) {
  const BodyPosition moon = MoonPosition(DayNumber(2000, 1, 1), DayFraction(12, 0, 0));
  const LocalCoordinates local = LocateBody(kBoston, moon, true);
  EXPECT_NEAR(local.stationHourAngle * kDeg, 12.98L, 0.005L);
  EXPECT_NEAR(local.elevation * kDeg, 35.03L, 0.005L);
  EXPECT_EQ(local.elevation, local.trueElevation);  // above 16 degrees: uncorrected
  // Both azimuth terms take the elevation before parallax (mixing in the one after it gave
  // 163.90).
  EXPECT_NEAR(local.azimuth * kDeg, 164.22L, 0.005L);
}

TEST(StationGeometryTest, MeridianPassageAndHourAngleSign) {
  BodyPosition body;
  body.declination = DegToRad(10);
  body.distanceKm = 384400;
  body.greenwichHourAngle = kBoston.longitude;
  const LocalCoordinates south = LocateBody(kBoston, body, true);
  EXPECT_NEAR(south.azimuth, kPi, 1e-15L);
  EXPECT_NEAR(south.trueElevation * kDeg, 90 - 42 + 10 - 0.511L, 0.001L);

  body.greenwichHourAngle = kBoston.longitude - DegToRad(30);  // east of the meridian
  const LocalCoordinates east = LocateBody(kBoston, body, true);
  EXPECT_GT(east.stationHourAngle, 0);
  EXPECT_GT(east.azimuth, 0);
  EXPECT_LT(east.azimuth, kPi);

  body.greenwichHourAngle = kBoston.longitude + DegToRad(30);
  const LocalCoordinates west = LocateBody(kBoston, body, true);
  EXPECT_LT(west.stationHourAngle, 0);
  EXPECT_GT(west.azimuth, kPi);
  EXPECT_NEAR(west.azimuth, kTwoPi - east.azimuth, 1e-15L);
}

// Parallax at the geometric horizon from apogee to perigee: atan(6378.16 / distance).
TEST(StationElevationTest, ParallaxAtTheHorizon) {
  const struct {
    Real distanceKm, loweringDegrees;
  } cases[] = {{406700, 0.89848L}, {405500, 0.90114L}, {363300, 1.00579L}, {356400, 1.02526L}};
  for (const auto& c : cases) {
    const ElevationFigures e = StationElevation(kEquator, RisingBody(0, c.distanceKm), true);
    EXPECT_NEAR(-e.trueElevation * kDeg, c.loweringDegrees, 0.00001L) << c.distanceKm;
    EXPECT_EQ(e.elevation, e.trueElevation);  // below the horizon: no correction
  }
  const ElevationFigures none = StationElevation(kEquator, RisingBody(0, 406700), false);
  EXPECT_NEAR(none.trueElevation, 0, 1e-18L);
}

TEST(StationElevationTest, LowElevationCorrection) {
  const struct {
    Real elevationDegrees, correctionDegrees;
  } cases[] = {
      {0.0001L, 0.56351L}, {8, 0.10910L}, {15.99L, 0.05564L}, {16.01L, 0}, {-0.5L, 0}, {45, 0},
  };
  for (const auto& c : cases) {
    const ElevationFigures e =
        StationElevation(kEquator, RisingBody(c.elevationDegrees, 384400), false);
    EXPECT_NEAR(e.trueElevation * kDeg, c.elevationDegrees, 1e-8L);
    EXPECT_NEAR((e.trueElevation - e.elevation) * kDeg, c.correctionDegrees, 0.00001L)
        << c.elevationDegrees;
  }
}

TEST(StationGeometryTest, PoleAndZenithStayFinite) {
  BodyPosition body;
  body.distanceKm = 384400;
  body.declination = DegToRad(20);
  const StationPosition poles[] = {{kPi / 2, 0}, {-kPi / 2, 1}, {DegToRad(90), 0}};
  for (const StationPosition& pole : poles) {
    for (const Real gha : {0.0L, 1.0L, 4.0L}) {
      body.greenwichHourAngle = gha;
      const LocalCoordinates local = LocateBody(pole, body, true);
      EXPECT_TRUE(std::isfinite(local.azimuth));
      EXPECT_TRUE(std::isfinite(local.elevation));
      EXPECT_NEAR(std::fabs(local.trueElevation * kDeg), 20, 1.1L);
    }
  }
  // A star straight overhead, and the Moon there.
  body.declination = kBoston.latitude;
  body.greenwichHourAngle = kBoston.longitude;
  for (const bool moon : {false, true}) {
    const LocalCoordinates zenith = LocateBody(kBoston, body, moon);
    EXPECT_TRUE(std::isfinite(zenith.azimuth));
    EXPECT_GT(zenith.azimuth, 0);
    EXPECT_LE(zenith.azimuth, kTwoPi);
    EXPECT_NEAR(zenith.elevation * kDeg, 90, 1e-6L);
  }
}

TEST(GreatCircleTest, BostonToLondon) {
  const GreatCircleFigures g = GreatCircle(kBoston, kLondon);
  EXPECT_NEAR(g.miles, 3282.6L, 0.05L);
  EXPECT_NEAR(g.kilometres, 5282.9L, 0.05L);
  EXPECT_NEAR(g.bearing, 52.9L, 0.05L);
  EXPECT_NEAR(g.reciprocalBearing, 287.9L, 0.05L);
}

// The nudges work on copies: the same stations give the same figures however often they are
// asked for, and the stations themselves never move.
TEST(GreatCircleTest, NudgesLeaveTheStationsAlone) {
  const struct {
    const char* name;
    StationPosition station1, station2;
    Real miles;
  } cases[] = {
      {"Identical", kBoston, kBoston, 0.0195L},
      {"SameMeridian", kBoston, Degrees(60, 71), 1242.83L},
      {"SameParallel", kBoston, Degrees(42, 0), 3530.41L},
      {"NearlyAntipodal", Degrees(42, 71), Degrees(-42, -109.5L), 12402.55L},
  };
  for (const auto& c : cases) {
    StationPosition station1 = c.station1;
    StationPosition station2 = c.station2;
    const GreatCircleFigures first = GreatCircle(station1, station2);
    const GreatCircleFigures again = GreatCircle(station1, station2);
    EXPECT_EQ(station1.latitude, c.station1.latitude) << c.name;
    EXPECT_EQ(station1.longitude, c.station1.longitude) << c.name;
    EXPECT_EQ(station2.latitude, c.station2.latitude) << c.name;
    EXPECT_EQ(station2.longitude, c.station2.longitude) << c.name;
    EXPECT_EQ(first.miles, again.miles) << c.name;
    EXPECT_EQ(first.bearing, again.bearing) << c.name;
    EXPECT_EQ(first.reciprocalBearing, again.reciprocalBearing) << c.name;
    EXPECT_NEAR(first.miles, c.miles, 0.005L) << c.name;
    EXPECT_TRUE(std::isfinite(first.bearing)) << c.name;
    EXPECT_TRUE(std::isfinite(first.reciprocalBearing)) << c.name;
  }
}

// The arc's 1.5708 (not pi/2) shows most along a meridian: the bearings are off by a few
// tenths of a degree there.
TEST(GreatCircleTest, DueNorthAndBack) {
  const GreatCircleFigures g = GreatCircle(kBoston, Degrees(60, 71));
  EXPECT_NEAR(std::remainder(g.bearing, 360.0L), 0, 0.5L);
  EXPECT_NEAR(g.reciprocalBearing, 180, 0.5L);
}

TEST(GreatCircleTest, FromAPoleStaysFinite) {
  const GreatCircleFigures g = GreatCircle(Degrees(90, 0), kLondon);
  EXPECT_NEAR(g.miles, 38.5L * 60 * 1.150757576L, 0.5L);
  EXPECT_TRUE(std::isfinite(g.bearing));
  EXPECT_NEAR(g.reciprocalBearing, 0, 0.01L);
}

// Stations off the nudged cases (same latitude or longitude, nearly antipodal) against the
// formulas with one library call each: distance and both bearings.
TEST(GreatCircleTest, MatchesTheLiteralFormulas) {
  using std::cos;
  using std::sin;
  Real worstMiles = 0;
  Real worstBearing = 0;
  for (Real lat1 = -80.5L; lat1 < 90; lat1 += 23) {
    for (Real lat2 = -85.25L; lat2 < 90; lat2 += 17) {
      for (Real lon = -178.1L; lon < 180; lon += 29) {
        const StationPosition s1 = Degrees(lat1, 71.3L);
        const StationPosition s2 = Degrees(lat2, 71.3L + lon);
        const Real x = sin(s1.latitude) * sin(s2.latitude) +
                       cos(s1.latitude) * cos(s2.latitude) * cos(s2.longitude - s1.longitude);
        const Real arc = 1.5708L - LiteralArcSine(x);
        const Real miles = 3437.746770784939L * arc * 1.150757576L;
        const Real c = miles / 1.150757576L / 3437.746770784939L;
        const Real north = sin(s2.latitude) - sin(s1.latitude) * cos(c);
        Real bearing = 1.5708L - LiteralArcSine(north / (sin(c) * cos(s1.latitude)));
        if (sin(s2.longitude - s1.longitude) > 0) bearing = kTwoPi - bearing;
        worstMiles = std::max(worstMiles, std::fabs(GreatCircleMiles(s1, s2) / miles - 1));
        worstBearing = std::max(
            worstBearing, std::fabs(GreatCircleBearing(s1, s2) - bearing * kDegreesPerRadian));
      }
    }
  }
  EXPECT_LE(worstMiles, 1e-15L);
  EXPECT_LE(worstBearing, 1e-15L * kDegreesPerRadian);
}

TEST(GreatCircleTest, SwapStationsExchangesThem) {
  StationPosition a = kBoston;
  StationPosition b = kLondon;
  SwapStations(a, b);
  EXPECT_EQ(a.latitude, kLondon.latitude);
  EXPECT_EQ(b.longitude, kBoston.longitude);
  EXPECT_EQ(GreatCircleBearing(a, b), GreatCircle(kBoston, kLondon).reciprocalBearing);
}

}  // namespace
}  // namespace kv::engine
