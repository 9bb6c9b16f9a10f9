#include "engine/sidereal_time.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/day_count.h"
#include "engine/numeric.h"

namespace kv::engine {
namespace {

constexpr Real kJdOfDayZero = 2397547.5L;

// Apparent sidereal time from ERFA for the same UT instant (TT taken as UT: the
// sidereal time hardly depends on it).
Real ErfaSiderealHours(Real dayNumber, Real dayFraction) {
  const double jd = static_cast<double>(kJdOfDayZero + dayNumber);
  const double f = static_cast<double>(dayFraction);
  return eraGst94(jd, f) * 12 / ERFA_DPI;
}

TEST(SiderealTimeTest, StaysWithinTheDayAndNearErfa) {
  Real worst = 0;
  for (int year = 1901; year <= 2099; year += 2) {
    for (int month = 1; month <= 12; ++month) {
      const Real n = DayNumber(year, month, 1 + (year + month) % 28);
      for (const Real f : {0.0L, 0.123L, 0.5L, 0.99999L}) {
        const Real s = SiderealTime(n, f);
        ASSERT_GE(s, 0) << year << "-" << month;
        ASSERT_LT(s, 24) << year << "-" << month;
        Real diff = std::fabs(s - ErfaSiderealHours(n, f));
        worst = std::max(worst, std::min(diff, 24 - diff));
      }
    }
  }
  // Within three seconds of time over the whole range (the daily rate is 1950s).
  EXPECT_LT(worst, 3.0L / 3600);
}

// The formula with the library's own sine of the node's longitude, which lies several turns
// from 0.
Real LiteralSiderealTime(Real dayNumber, Real dayFraction) {
  const Real d = dayNumber - 35735;
  Real a = 0.0657098232L * d;
  a = a - 24 * Int(a / 24);
  Real s = a + 6.67170278L + 1.0027379093L * (24 * dayFraction);
  s = s + 0.00029L * std::sin(DegToRad(372.1133L - 0.0529539L * (d + dayFraction)));
  return s - 24 * Int(s / 24);
}

// Two centuries at an irregular step through the day and the node's cycle.
TEST(SiderealTimeTest, MatchesTheLiteralFormula) {
  Real worst = 0;
  for (Real t = DayNumber(1901, 1, 1); t < DayNumber(2099, 12, 31); t += 0.7331L) {
    const Real n = std::floor(t);
    const Real f = t - n;
    worst = std::max(
        worst, std::fabs(std::remainder(SiderealTime(n, f) - LiteralSiderealTime(n, f), 24.0L)));
  }
  EXPECT_LE(worst, 1e-15L);
}

TEST(SiderealTimeTest, NewYear2000AtNoon) {
  EXPECT_NEAR(SiderealTime(53997, 0.5L), 18.6976L, 0.00005L);
}

struct HourAngleCase {
  Real rightAscension, siderealHours, expected;
};

TEST(GreenwichHourAngleTest, WrapsIntoOneTurn) {
  const HourAngleCase cases[] = {
      {0, 6, 6 * 0.2617994L},
      {1, 0, kTwoPi - 1},
      {kTwoPi, 1, 0.2617994L},
      // 24 sidereal hours at 0.2617994 exceed one turn by a hair.
      {0, 24, 24 * 0.2617994L - kTwoPi},
  };
  for (const HourAngleCase& c : cases) {
    const Real gha = GreenwichHourAngle(c.rightAscension, c.siderealHours);
    EXPECT_NEAR(gha, c.expected, 1e-15L);
    EXPECT_GE(gha, 0);
    EXPECT_LE(gha, kTwoPi);
  }
}

}  // namespace
}  // namespace kv::engine
