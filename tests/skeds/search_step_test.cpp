/*
 * Tests EvaluateSearchStep, which decides for one instant whether two stations can both use the
 * Moon. It applies the day filter, both Moon elevations, Max NR and, on some bands, the
 * degradation, each against a SearchLimits bound. The returned step also carries the day name and
 * the figures it tested.
 */
#include "skeds/search_step.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/numeric.h"

namespace kv::skeds {
namespace {

using engine::Real;
using engine::UtcClock;

// Longitudes here are positive to the west, as FN42 at +71.05 and PM95 at -139.69 show.
const engine::StationPosition kFn42{engine::DegToRad(42.35L), engine::DegToRad(71.05L)};
const engine::StationPosition kPm95{engine::DegToRad(35.68L), engine::DegToRad(-139.69L)};
// The loosest limits; each test copies them and narrows one field.
const SearchLimits kWidest{false, 90, 25, 10, 90};

// Friday 23 January 2026, 23:30 UTC: the Moon 36.9 degrees up at FN42.
const UtcClock kFriday{2026, 1, 23, 5, 23, 30, 0, 0};
// The day after kFriday, at the same hour.
const UtcClock kSaturday{2026, 1, 24, 6, 23, 30, 0, 0};
// Wednesday 16 December 2026, 03:00 UTC: low Moon at FN42 and at PM95.
const UtcClock kLowMoon{2026, 12, 16, 3, 3, 0, 0, 0};

TEST(SearchStep, WeekendModeTakesSaturdaysAndSundaysOnly) {
  const SearchStations sameSpot{kFn42, kFn42};
  SearchLimits weekends = kWidest;
  weekends.weekendsOnly = true;
  EXPECT_TRUE(EvaluateSearchStep(kFriday, sameSpot, kWidest, 144).inWindow);
  const SearchStep friday = EvaluateSearchStep(kFriday, sameSpot, weekends, 144);
  EXPECT_FALSE(friday.inWindow);
  EXPECT_EQ(friday.dayName, "Friday");
  EXPECT_TRUE(EvaluateSearchStep(kSaturday, sameSpot, weekends, 144).inWindow);
}

// Each figure is read from an open step, then its limit is set 0.001 on either side. At figure +
// 0.001 the window stays open and at figure - 0.001 it closes, so every limit is an upper bound
// the figure must not exceed.
TEST(SearchStep, EachLimitClosesTheWindowJustBelowTheFigure) {
  const SearchStations stations{kFn42, kPm95};
  const SearchStep open = EvaluateSearchStep(kLowMoon, stations, kWidest, 144);
  ASSERT_TRUE(open.inWindow);
  ASSERT_TRUE(open.degradation);
  const Real elevation1 = open.station1Moon.elevation * engine::kDegreesPerRadian;
  const Real elevation2 = open.station2Moon.elevation * engine::kDegreesPerRadian;
  struct Case {
    std::string name;
    Real figure;
    std::function<void(SearchLimits&, Real)> set;
  };
  const Case cases[] = {
      {"station 1 elevation", elevation1, [](SearchLimits& l, Real v) { l.station1Elevation = v; }},
      {"station 2 elevation", elevation2, [](SearchLimits& l, Real v) { l.station2Elevation = v; }},
      {"Max NR", open.maxNr, [](SearchLimits& l, Real v) { l.maxNr = v; }},
      {"Dgrd", *open.degradation, [](SearchLimits& l, Real v) { l.dgrd = v; }},
  };
  for (const Case& c : cases) {
    SearchLimits limits = kWidest;
    c.set(limits, c.figure + 0.001L);
    EXPECT_TRUE(EvaluateSearchStep(kLowMoon, stations, limits, 144).inWindow) << c.name;
    c.set(limits, c.figure - 0.001L);
    EXPECT_FALSE(EvaluateSearchStep(kLowMoon, stations, limits, 144).inWindow) << c.name;
  }
}

TEST(SearchStep, TheMoonMustBeUpAtBothEnds) {
  // 12:00 UTC that day the Moon is below FN42's horizon.
  const UtcClock noon{2026, 12, 16, 3, 12, 0, 0, 0};
  // Both station orders are tried, so the check holds whichever end has the Moon down.
  EXPECT_FALSE(EvaluateSearchStep(noon, {kFn42, kPm95}, kWidest, 144).inWindow);
  EXPECT_FALSE(EvaluateSearchStep(noon, {kPm95, kFn42}, kWidest, 144).inWindow);
}

// The last argument is the band. On 1296 no degradation is computed, so a 0.5 Dgrd limit cannot
// close the window. On 432 the same limit closes it, and with the widest limits a degradation is
// still present.
TEST(SearchStep, OnOtherBandsTheDegradationIsNeitherTestedNorShown) {
  SearchLimits tight = kWidest;
  tight.dgrd = 0.5L;
  const SearchStep step = EvaluateSearchStep(kLowMoon, {kFn42, kPm95}, tight, 1296);
  EXPECT_TRUE(step.inWindow);
  EXPECT_FALSE(step.degradation);
  EXPECT_FALSE(EvaluateSearchStep(kLowMoon, {kFn42, kPm95}, tight, 432).inWindow);
  EXPECT_TRUE(EvaluateSearchStep(kLowMoon, {kFn42, kPm95}, kWidest, 432).degradation);
}

}  // namespace
}  // namespace kv::skeds
