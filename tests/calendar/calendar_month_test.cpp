/*
 * Checks CalculateMonth against the engine's own figures. For each month of the sample years,
 * every day's weekday, year, declination in degrees, 432 MHz sky figures and moon-phase flags must
 * equal SampleMoon's at noon. The perigee and apogee flags must mark exactly the days whose noon
 * distance is a strict minimum or maximum against both neighbours. The single tests cover the
 * first weekday's numbering, the neighbour days kept at index 0 and dayAfter, a band without sky
 * figures, and flags left over from a previous month.
 */
#include "calendar/calendar_month.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/moon_sample.h"
#include "engine/clock_steps.h"
#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/station_geometry.h"

namespace kv::calendar {
namespace {

using engine::Real;

// Day numbers count from midnight, so adding 0.5 gives noon of that day.
Real NoonDistance(int year, int month, int day) {
  return engine::MoonDistanceKm(engine::DayNumber(year, month, day) + 0.5L);
}

// Months spread over the years the calendar serves, each boundary of the range included.
class CalendarMonthSweep : public ::testing::TestWithParam<int> {};

TEST_P(CalendarMonthSweep, EveryDayHoldsTheEnginesNoonFiguresAndTheDistanceTurnsOnItsFlags) {
  const int year = GetParam();
  for (int monthNumber = 1; monthNumber <= 12; ++monthNumber) {
    CalendarMonth month;
    // Band 432 is used so that dgrd and skyTemp can be compared with the sample's 432 MHz figures.
    CalculateMonth(month, year, monthNumber, 432);
    const int last = engine::MonthLength(monthNumber, year);
    ASSERT_EQ(month.LastDay(), last);
    for (int d = 1; d <= last; ++d) {
      SCOPED_TRACE(testing::Message() << year << "-" << monthNumber << "-" << d);
      const Real n = engine::DayNumber(year, monthNumber, d);
      const MoonSample noon = SampleMoon(n, 0.5L);
      const DayRecord& day = month.days[d];
      EXPECT_EQ(day.weekday, engine::DayName(n).value());
      EXPECT_EQ(day.year, year);
      EXPECT_EQ(day.declination, noon.moon.declination * engine::kDegreesPerRadian);
      EXPECT_EQ(day.dgrd, noon.sky.degradation432);
      EXPECT_EQ(day.skyTemp, noon.sky.skyTemp432);
      EXPECT_EQ(day.newMoon, noon.newMoon);
      EXPECT_EQ(day.fullMoon, noon.fullMoon);

      // Neighbours from an independent walk over the calendar, across month ends.
      engine::UtcClock before = engine::ClockAt(year, monthNumber, d);
      const Real here = NoonDistance(year, monthNumber, d);
      // Noon of the previous day is n - 0.5. The next day goes through AdvanceDay instead, so 31
      // December 2026 leads to 1 January 2027.
      const Real previous = engine::MoonDistanceKm(n - 0.5L);
      engine::AdvanceDay(before);
      const Real next = NoonDistance(before.year, before.month, before.day);
      EXPECT_EQ(day.distanceKm, here);
      EXPECT_EQ(day.perigee, here < previous && here < next);
      EXPECT_EQ(day.apogee, here > previous && here > next);
    }
  }
}

// 1901 and 2099 are the first and last years ParseYear accepts.
INSTANTIATE_TEST_SUITE_P(Years, CalendarMonthSweep, ::testing::Values(1901, 1957, 2000, 2026, 2099),
                         [](const auto& info) { return "Year" + std::to_string(info.param); });

TEST(CalendarMonth, FirstWeekdayAndTheDaysAroundTheMonth) {
  CalendarMonth month;
  CalculateMonth(month, 2026, 3, 144);  // 1 March 2026 is a Sunday
  // Weekdays are numbered from Sunday = 1, so Friday is 6 and Saturday is 7.
  EXPECT_EQ(month.firstWeekday, 1);
  // dayAfter is the last day + 1, so 32 for March's 31 days. days[0] and days[32] hold the noon
  // distances of 28 February and 1 April.
  EXPECT_EQ(month.dayAfter, 32);
  EXPECT_EQ(month.days[0].distanceKm, NoonDistance(2026, 2, 28));
  EXPECT_EQ(month.days[32].distanceKm, NoonDistance(2026, 4, 1));
  EXPECT_EQ(month.days[1].monthName, "March");

  CalculateMonth(month, 2021, 1, 144);  // a Friday
  EXPECT_EQ(month.firstWeekday, 6);
  CalculateMonth(month, 2000, 1, 144);  // a Saturday
  EXPECT_EQ(month.firstWeekday, 7);
  CalculateMonth(month, 2024, 2, 144);
  EXPECT_EQ(month.LastDay(), 29);
}

TEST(CalendarMonth, ABandOtherThan144Or432KeepsTheSkyFiguresOfThePreviousCalculation) {
  CalendarMonth month;
  CalculateMonth(month, 2026, 3, 144);
  const Real dgrd5 = month.days[5].dgrd;
  const Real sky5 = month.days[5].skyTemp;
  // 1296 is neither 144 nor 432, so the days keep the sky figures calculated for March while the
  // distances are new.
  CalculateMonth(month, 2026, 4, 1296);
  EXPECT_EQ(month.days[5].dgrd, dgrd5);
  EXPECT_EQ(month.days[5].skyTemp, sky5);
  EXPECT_EQ(month.days[5].distanceKm, NoonDistance(2026, 4, 5));
}

TEST(CalendarMonth, ARecalculationClearsTheFlagsOfTheMonthBefore) {
  CalendarMonth month;
  CalculateMonth(month, 2026, 3, 144);
  // The month calculated from scratch is the reference that any perigee or apogee flag left over
  // from March would differ from.
  CalendarMonth fresh;
  CalculateMonth(month, 2026, 6, 144);
  CalculateMonth(fresh, 2026, 6, 144);
  for (int d = 0; d <= month.dayAfter; ++d) {
    EXPECT_EQ(month.days[d].perigee, fresh.days[d].perigee) << d;
    EXPECT_EQ(month.days[d].apogee, fresh.days[d].apogee) << d;
  }
}

TEST(CalendarMonth, WeekendsAreSaturdayAndSunday) {
  EXPECT_TRUE(IsWeekend("Saturday"));
  EXPECT_TRUE(IsWeekend("Sunday"));
  EXPECT_FALSE(IsWeekend("Friday"));
  EXPECT_FALSE(IsWeekend("Monday"));
}

}  // namespace
}  // namespace kv::calendar
