/*
 * Checks the Moon series in four ways: one worked instant against fixed values, the engine's fast
 * evaluation against a literal one-call-per-term transcription over two centuries, the rounding of
 * the semi-diameter, and the range of the equatorial output. The literal functions mirror
 * MoonDistanceKm, MoonEclipticPosition and MoonEquatorialPosition. The equatorial step always
 * takes the result of the ecliptic step, just as in the engine.
 */
#include "engine/moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/day_count.h"
#include "engine/numeric.h"
#include "engine/station_geometry.h"

namespace kv::engine {
namespace {

// Turns radians into degrees for the expected values; close to 180/pi.
constexpr Real kDeg = 57.29577951L;

// The series exactly as written, one trigonometric call per term: the reference for the
// engine's products of base phasors.
Real LiteralDistanceKm(Real t) {
  using std::cos;
  // Days are counted from day 53997.5; RevToRad drops whole revolutions, so each argument stays
  // within one turn of zero.
  const Real d = t - 53997.5L;
  const Real l = RevToRad(0.374897L + 0.03629164709L * d);
  const Real F = RevToRad(0.259091L + 0.0367481952L * d);
  const Real D = RevToRad(0.827362L + 0.03386319198L * d);
  const Real M = RevToRad(0.993126L + 0.0027377785L * d);
  // The three partial sums together give a multiple of 6378.16, which the final product turns into
  // kilometres.
  const Real a = 60.36298L - 3.27746L * cos(l) - 0.57994L * cos(l - 2 * D) - 0.46357L * cos(2 * D) -
                 0.08904001L * cos(2 * l) + 0.03865L * cos(2 * l - 2 * D) -
                 0.03237L * cos(2 * D - M) - 0.02688L * cos(l + 2 * D) -
                 0.02358L * cos(l - 2 * D + M) - 0.02030L * cos(l - M) + 0.01719L * cos(D) +
                 0.01671L * cos(l + M);
  const Real b = 0.01247L * cos(l - 2 * F) + 0.00704L * cos(M) + 0.00529L * cos(2 * D + M) -
                 0.00524L * cos(l - 4 * D) + 0.00398L * cos(l - 2 * D - M) - 0.00366L * cos(3 * l) -
                 0.00295L * cos(2 * l - 4 * D) - 0.00263L * cos(D + M) +
                 0.00249L * cos(3 * l - 2 * D) - 0.00221L * cos(2 * D + l - M) +
                 0.00185L * cos(2 * F - 2 * D);
  const Real c = -0.00161L * cos(2 * D - 2 * M) + 0.00147L * cos(2 * F + l - 2 * D) -
                 0.00142L * cos(4 * D) + 0.00139L * cos(2 * l - 2 * D + M) -
                 0.00118L * cos(l - 4 * D + M) - 0.00116L * cos(2 * l + 2 * D) -
                 0.00110L * cos(2 * l - M);
  return (a + b + c) * 6378.16L;
}

EclipticPosition LiteralEcliptic(Real t) {
  using std::sin;
  // This series counts days from its own epoch, 17472.5, not from the distance series' epoch.
  const Real d = t - 17472.5L;
  const Real L = RevToRad(0.751213L + 0.036601102L * d);
  const Real Mm = RevToRad(0.822513L + 0.0362916457L * d);
  const Real M = RevToRad(0.995766L + 0.00273777852L * d);
  const Real D = RevToRad(0.974271L + 0.0338631922L * d);
  const Real F = RevToRad(0.0312525L + 0.0367481957L * d);
  const Real c = 0.658L * sin(2 * D) + 6.289L * sin(Mm) - 1.274L * sin(Mm - 2 * D) -
                 0.186L * sin(M) + 0.214L * sin(2 * Mm) - 0.114L * sin(2 * F) -
                 0.059L * sin(2 * Mm - 2 * D) - 0.057L * sin(Mm + M - 2 * D);
  // Fp is F shifted by a second small correction in degrees, and it feeds the main latitude term.
  const Real Fp = DegToRad(0.6593L * sin(2 * D) + 6.2303L * sin(Mm) - 1.272L * sin(Mm - 2 * D)) + F;
  // The longitude is L plus the correction with no further reduction, so it can lie slightly
  // beyond one turn; the engine must give the same unreduced value to pass.
  return {DegToRad(c) + L, DegToRad(5.144L * sin(Fp) - 0.146L * sin(F - 2 * D))};
}

EquatorialPosition LiteralEquatorial(const EclipticPosition& e) {
  using std::cos;
  using std::sin;
  // s is the sine of the declination, so the arc tangent of s over its cofactor gives the
  // declination in [-pi/2, pi/2].
  const Real s = cos(e.latitude) * sin(e.longitude) * 0.397821L + sin(e.latitude) * 0.917463L;
  const Real dec = ArcTan2(s, std::sqrt(1 - s * s));
  // Dividing x and y by the positive cos(dec) leaves their ratio and signs, and so the right
  // ascension, unchanged.
  const Real x = cos(e.latitude) * cos(e.longitude) / cos(dec);
  const Real y =
      (cos(e.latitude) * sin(e.longitude) * 0.917463L - sin(e.latitude) * 0.397821L) / cos(dec);
  Real ra = ArcTan2(y, x);
  // A negative arc tangent gets one turn added, putting the right ascension in [0, 2pi].
  if (ra < 0) ra += kTwoPi;
  if (ra > kTwoPi) ra -= kTwoPi;
  return {ra, dec};
}

TEST(MoonTest, NewYear2000AtNoon) {
  const Real t = DayNumber(2000, 1, 1) + DayFraction(12, 0, 0);
  const Real distance = MoonDistanceKm(t);
  // The three stages are checked separately here, and below MoonPosition must return bit-identical
  // values when it is given the day number and the fraction apart.
  EXPECT_NEAR(distance, 402413, 1);
  EXPECT_EQ(MoonSemiDiameter(distance), 14.85L);
  const EclipticPosition ecliptic = MoonEclipticPosition(t);
  EXPECT_NEAR(ecliptic.longitude * kDeg, 223.315L, 0.0005L);
  EXPECT_NEAR(ecliptic.latitude * kDeg, 5.178L, 0.0005L);
  const EquatorialPosition equatorial = MoonEquatorialPosition(ecliptic);
  EXPECT_NEAR(equatorial.rightAscension * kDeg, 222.445L, 0.0005L);
  EXPECT_NEAR(equatorial.declination * kDeg, -10.894L, 0.0005L);

  const BodyPosition body = MoonPosition(DayNumber(2000, 1, 1), DayFraction(12, 0, 0));
  EXPECT_EQ(body.rightAscension, equatorial.rightAscension);
  EXPECT_EQ(body.declination, equatorial.declination);
  EXPECT_EQ(body.distanceKm, distance);
}

TEST(MoonSemiDiameterTest, RoundsByTruncationAfterAHalf) {
  // Worked at hundredths: 15.5430 plus a half step is 15.5480, which truncates to 15.54, while
  // 16.7593 becomes 16.7643 and gives 16.76.
  EXPECT_EQ(MoonSemiDiameter(384400), 15.54L);  // 15.5430
  EXPECT_EQ(MoonSemiDiameter(6378.16L), 936.75L);
  EXPECT_EQ(MoonSemiDiameter(356500), 16.76L);  // 16.7593
  EXPECT_EQ(MoonSemiDiameter(406700), 14.69L);  // 14.6905
}

// Two centuries at an irregular step, so every combination of the base angles comes round.
TEST(MoonTest, FastSeriesMatchTheLiteralFormulas) {
  const Real start = DayNumber(1901, 1, 1);
  const Real end = DayNumber(2099, 12, 31);
  int failures = 0;
  // Steps 0.7331 days and stops after five failing instants; each instant reports only its first
  // error that is too large.
  for (Real t = start; t < end && failures < 5; t += 0.7331L) {
    const Real distance = MoonDistanceKm(t);
    const EclipticPosition ecliptic = MoonEclipticPosition(t);
    const EquatorialPosition equatorial = MoonEquatorialPosition(ecliptic);
    const EclipticPosition literalEcliptic = LiteralEcliptic(t);
    const EquatorialPosition literalEquatorial = LiteralEquatorial(literalEcliptic);
    const Real errors[] = {
        std::fabs(distance / LiteralDistanceKm(t) - 1),
        std::fabs(ecliptic.longitude - literalEcliptic.longitude),
        std::fabs(ecliptic.latitude - literalEcliptic.latitude),
        std::fabs(equatorial.declination - literalEquatorial.declination),
        // 0 and 2*pi are the same direction
        std::fabs(
            std::remainder(equatorial.rightAscension - literalEquatorial.rightAscension, kTwoPi)),
    };
    for (const Real error : errors) {
      // Negated so that a NaN error also counts as a failure.
      if (!(error <= 1e-15L)) {
        ++failures;
        ADD_FAILURE() << "t " << static_cast<double>(t) << " error " << static_cast<double>(error);
        break;
      }
    }
  }
}

TEST(MoonTest, EquatorialPositionStaysInRange) {
  for (Real t = DayNumber(1990, 1, 1); t < DayNumber(2040, 1, 1); t += 0.37L) {
    const EquatorialPosition p = MoonEquatorialPosition(MoonEclipticPosition(t));
    ASSERT_GE(p.rightAscension, 0) << static_cast<double>(t);
    ASSERT_LE(p.rightAscension, kTwoPi) << static_cast<double>(t);
    // This declination bound is checked for every sample, not just for the worked instant.
    ASSERT_LE(std::fabs(p.declination), 0.51L) << static_cast<double>(t);
  }
}

}  // namespace
}  // namespace kv::engine
