/*
 * Tests the Sun's equatorial position, the star table lookup and the local coordinates seen from
 * station 1. SunPosition is held within 1e-15 of the formulas written out with one library call
 * each. It is then checked on known dates and at the seasons, and for its right ascension staying
 * within one turn. FindStar gives an index for an exact name match, which StarAt resolves.
 * LocateForStation1 is checked with stars brought onto the station's meridian and with the Sun
 * near noon.
 */
#include "engine/sun_and_stars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/day_count.h"
#include "engine/numeric.h"
#include "engine/sidereal_time.h"

namespace kv::engine {
namespace {

constexpr Real kDeg = 57.29577951L;

// The formulas with one library call per sine, cosine, tangent and arc tangent.
EquatorialPosition LiteralSunPosition(Real dayNumber, Real dayFraction) {
  using std::atan;
  using std::cos;
  using std::sin;
  // t counts centuries of 36525 days from day 17472.5, and every angle below is linear in it.
  const Real t = (dayNumber - 17472.5L) / 36525;
  const Real m = RevToRad(0.9957667L + 99.997361L * t);
  const Real l = RevToRad(0.77691944444L + 100.0021361L * t) +
                 RevToRad(0.0053305556L - 0.00001333333L * t) * sin(m) + 0.0003490659L * sin(2 * m);
  const Real e = RevToRad(0.0651444L - 0.0000361L * t);
  // atan alone gives only -pi/2 to pi/2. Pi is added when the longitude, reduced to one turn, lies
  // in the second or third quadrant.
  Real ra = atan(cos(e) * std::tan(l));
  const Real reduced = l - kTwoPi * Int(l / kTwoPi);
  if (reduced >= 1.5707963267948966L && reduced < 4.71238898038469L) ra += kPi;
  // The day fraction enters only here, after the reduction to one turn.
  ra = ra - kTwoPi * Int(ra / kTwoPi) + 0.0186625L * dayFraction;
  const Real s = sin(e) * sin(l);
  // The arcsine of s, written as atan(s / sqrt(1 - s^2)).
  return {ra, atan(s / std::sqrt(1 - s * s))};
}

// Two centuries at an irregular step, through every quadrant of the longitude.
TEST(SunPositionTest, MatchesTheLiteralFormulas) {
  Real worst = 0;
  for (Real t = DayNumber(1901, 1, 1); t < DayNumber(2099, 12, 31); t += 0.7331L) {
    const Real n = std::floor(t);
    const Real f = t - n;
    const EquatorialPosition fast = SunPosition(n, f);
    const EquatorialPosition literal = LiteralSunPosition(n, f);
    // Right ascensions are compared modulo a turn, so a value just under 2pi matches one just over
    // 0.
    worst = std::max(
        {worst, std::fabs(std::remainder(fast.rightAscension - literal.rightAscension, kTwoPi)),
         std::fabs(fast.declination - literal.declination)});
  }
  EXPECT_LE(worst, 1e-15L);
}

TEST(SunPositionTest, NewYear2000) {
  const EquatorialPosition noon = SunPosition(53997, 0.5L);
  EXPECT_NEAR(noon.rightAscension * kDeg, 281.27L, 0.005L);
  // 281.27 degrees is 18.751 hours at 15 degrees per hour.
  EXPECT_NEAR(noon.rightAscension * kDeg / 15, 18.751L, 0.0005L);
  EXPECT_NEAR(noon.declination * kDeg, -23.07L, 0.005L);
  // Most of the 0.54 degrees down from noon is half of 0.0186625 radians, about 0.53 degrees.
  EXPECT_NEAR(SunPosition(53997, 0).rightAscension * kDeg, 280.73L, 0.005L);
}

TEST(SunPositionTest, TheDayFractionMovesOnlyTheRightAscension) {
  for (const int month : {1, 3, 6, 9, 12}) {
    const Real n = DayNumber(2024, month, 20);
    const EquatorialPosition start = SunPosition(n, 0);
    const EquatorialPosition end = SunPosition(n, 0.99L);
    // The declination must be exactly equal, because the day fraction never reaches it.
    EXPECT_EQ(start.declination, end.declination) << month;
    EXPECT_NEAR(std::remainder(end.rightAscension - start.rightAscension, kTwoPi),
                0.0186625L * 0.99L, 1e-15L)
        << month;
  }
}

// Equinoxes and solstices, where the quadrant rule of the right ascension turns over.
TEST(SunPositionTest, SeasonsOf2024) {
  struct Case {
    int month, day;
    Real rightAscensionHours, declinationDegrees;
  };
  const Case cases[] = {{3, 20, 0, 0}, {6, 20, 6, 23.44L}, {9, 22, 12, 0}, {12, 21, 18, -23.44L}};
  for (const Case& c : cases) {
    const EquatorialPosition p = SunPosition(DayNumber(2024, c.month, c.day), 0.5L);
    const Real hours = p.rightAscension * kDeg / 15;
    // Compared modulo 24 h, so the March case near 0 passes from either side.
    EXPECT_NEAR(std::remainder(hours - c.rightAscensionHours, 24.0L), 0, 0.1L) << c.month;
    EXPECT_NEAR(p.declination * kDeg, c.declinationDegrees, 0.5L) << c.month;
  }
}

TEST(SunPositionTest, RightAscensionStaysInOneTurn) {
  for (Real n = DayNumber(1950, 1, 1); n < DayNumber(2100, 1, 1); n += 1) {
    // 0.999988 is just under a whole day, where the fraction term is largest.
    for (const Real f : {0.0L, 0.999988L}) {
      const Real ra = SunPosition(n, f).rightAscension;
      ASSERT_GE(ra, 0) << static_cast<double>(n);
      ASSERT_LE(ra, kTwoPi) << static_cast<double>(n);
    }
  }
}

TEST(FindStarTest, MatchesTheThreeLetterNameExactly) {
  EXPECT_EQ(FindStar("Leo"), 1);
  EXPECT_EQ(FindStar("Cas"), 2);
  EXPECT_EQ(FindStar("Vir"), 6);
  // Matching is case-sensitive and whole-name, so VIR and Cass find nothing.
  EXPECT_EQ(FindStar("VIR"), std::nullopt);
  EXPECT_EQ(FindStar("Cass"), std::nullopt);
  EXPECT_EQ(FindStar(""), std::nullopt);
  // The index from FindStar goes to StarAt, and the declination must equal the stored value
  // exactly.
  EXPECT_EQ(StarAt(*FindStar("Sag")).position.declination, -0.5061454831055845L);
  EXPECT_EQ(StarAt(kColdSkyStar).name, "Leo");
}

// A star on station 1's meridian: elevation 90 - latitude + declination, azimuth south, or
// north when the star passes north of the zenith.
TEST(LocateForStation1Test, StarsOnTheMeridian) {
  const StationPosition station{DegToRad(42.0L), DegToRad(71.0L)};
  struct Case {
    const char* name;
    Real elevation, azimuth;
  };
  const Case cases[] = {
      {"Leo", 88, 180}, {"Cas", 73.2L, 360}, {"Sag", 19, 180}, {"Vir", 60.4L, 180}};
  for (const Case& c : cases) {
    const Star& star = StarAt(*FindStar(c.name));
    // The sidereal time that brings the star to the station's meridian.
    const Real sidereal = (star.position.rightAscension + station.longitude) / 0.2617994L;
    const LocalCoordinates local = LocateForStation1(star.position, sidereal, station);
    EXPECT_NEAR(local.stationHourAngle, 0, 1e-15L) << c.name;
    EXPECT_NEAR(local.elevation * kDeg, c.elevation, 0.0001L) << c.name;
    // due north may come out as a hair above 0 or just below 360
    EXPECT_NEAR(std::remainder(local.azimuth * kDeg - c.azimuth, 360.0L), 0, 0.0001L) << c.name;
  }
}

TEST(LocateForStation1Test, SunAtNoonInBoston) {
  // 2000 January 1, 16:44 UT: about local apparent noon at 71 W.
  const Real n = 53997;
  const Real f = DayFraction(16, 44, 0);
  const StationPosition station{DegToRad(42.0L), DegToRad(71.0L)};
  // Both calls take the same day number and fraction, so the Sun and the sidereal time describe
  // one instant.
  const LocalCoordinates sun = LocateForStation1(SunPosition(n, f), SiderealTime(n, f), station);
  EXPECT_NEAR(sun.azimuth * kDeg, 180, 1);
  // On the meridian the elevation is 90 - latitude + declination, with the Sun's declination near
  // -23 degrees.
  EXPECT_NEAR(sun.elevation * kDeg, 90 - 42 - 23.0L, 0.1L);
}

}  // namespace
}  // namespace kv::engine
