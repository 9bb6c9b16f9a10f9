/*
 * Compares the engine's Moon azimuth, elevation and geocentric distance with a reference built
 * from ERFA, over a year of hourly instants at one northern and one southern station. ErfaMoon
 * turns a UT Julian date into horizon coordinates. The loop turns each day number and fraction
 * into that Julian date and keeps the largest deviation of each quantity, then asserts fixed
 * bounds on those maxima.
 */
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/station_geometry.h"

namespace kv::engine {
namespace {

// Julian date at the start of day number zero, so adding day number and fraction gives the UT
// Julian date.
constexpr double kJdOfDayZero = 2397547.5;
constexpr double kDeltaTSeconds = 69.2;  // TT - UT around 2024

struct Horizon {
  double azimuth, elevation, distanceKm;  // radians, radians, geocentric km
};

// The Moon from ERFA's moon98 theory, rotated to the station's horizon through the full
// celestial-to-terrestrial transformation; WGS84 station, geodetic vertical.
Horizon ErfaMoon(double jdUt, const StationPosition& station) {
  // Delta T is converted from seconds to days, giving the TT date that moon98 and the
  // precession-nutation model take.
  const double jdTt = jdUt + kDeltaTSeconds / ERFA_DAYSEC;
  double pv[2][3];
  eraMoon98(jdTt, 0, pv);
  double rc2t[3][3];
  eraC2t06a(jdTt, 0, jdUt, 0, 0, 0, rc2t);
  double terrestrial[3];
  eraRxp(rc2t, pv[0], terrestrial);

  const double latitude = static_cast<double>(station.latitude);
  // Station longitudes count positive westward, so the sign flips to match ERFA's east-positive
  // convention.
  const double east = -static_cast<double>(station.longitude);
  double site[3];
  eraGd2gc(ERFA_WGS84, east, latitude, 0, site);
  double v[3];
  // moon98 works in au and eraGd2gc in metres, so the Moon is scaled to metres before the site is
  // subtracted, leaving the topocentric vector.
  for (int i = 0; i < 3; ++i) v[i] = terrestrial[i] * ERFA_DAU - site[i];

  // Projects the vector onto local east, north and up; the azimuth then counts from north through
  // east.
  const double eastward = -std::sin(east) * v[0] + std::cos(east) * v[1];
  const double northward = -std::sin(latitude) * std::cos(east) * v[0] -
                           std::sin(latitude) * std::sin(east) * v[1] + std::cos(latitude) * v[2];
  const double upward = std::cos(latitude) * std::cos(east) * v[0] +
                        std::cos(latitude) * std::sin(east) * v[1] + std::sin(latitude) * v[2];
  return {std::atan2(eastward, northward), std::atan2(upward, std::hypot(eastward, northward)),
          eraPm(pv[0]) * ERFA_DAU / 1000};
}

struct Worst {
  double azimuth = 0, elevation = 0, distanceKm = 0;
};

// A year at hourly steps, both hemispheres: guards the whole chain (series, equatorial
// conversion, sidereal time, parallax, azimuth) against gross faults.
TEST(MoonAccuracyTest, FollowsErfaThroughAYear) {
  const StationPosition stations[] = {{DegToRad(42.0L), DegToRad(71.0L)},
                                      {DegToRad(-33.9L), DegToRad(-151.2L)}};
  const Real firstDay = DayNumber(2024, 1, 1);
  Worst worst;
  for (int hour = 0; hour < 366 * 24; ++hour) {
    // Integer division keeps only whole days in n; the hour enters only through f.
    const Real n = firstDay + hour / 24;
    const Real f = DayFraction(hour % 24, 0, 0);
    const BodyPosition moon = MoonPosition(n, f);
    const double jdUt = kJdOfDayZero + static_cast<double>(n + f);
    for (const StationPosition& station : stations) {
      const LocalCoordinates ours = LocateBody(station, moon, true);
      const Horizon reference = ErfaMoon(jdUt, station);
      // remainder wraps the difference into [-pi, pi], so 359 against 1 degree counts as 2; the
      // cosine turns it into arc on the sky, so azimuth jitter near the zenith does not dominate.
      const double azimuthError =
          std::fabs(
              std::remainder(static_cast<double>(ours.azimuth) - reference.azimuth, 2 * ERFA_DPI)) *
          std::cos(reference.elevation);
      worst.azimuth = std::max(worst.azimuth, azimuthError);
      worst.elevation =
          std::max(worst.elevation,
                   std::fabs(static_cast<double>(ours.trueElevation) - reference.elevation));
      worst.distanceKm = std::max(
          worst.distanceKm, std::fabs(static_cast<double>(moon.distanceKm) - reference.distanceKm));
    }
  }
  EXPECT_LT(worst.azimuth * ERFA_DR2D, 0.3);
  EXPECT_LT(worst.elevation * ERFA_DR2D, 0.25);
  EXPECT_LT(worst.distanceKm, 50);
  RecordProperty("worst_azimuth_deg", std::to_string(worst.azimuth * ERFA_DR2D));
  RecordProperty("worst_elevation_deg", std::to_string(worst.elevation * ERFA_DR2D));
  RecordProperty("worst_distance_km", std::to_string(worst.distanceKm));
}

}  // namespace
}  // namespace kv::engine
