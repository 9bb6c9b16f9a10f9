/*
 * Checks the UTC clock steps: AdvanceDay and RetreatDay undo each other across month, year and
 * leap-day ends, minute steps carry forward and borrow back through hour, day, month and year, and
 * MonthLength gives the right count for each kind of month.
 */
#include "engine/clock_steps.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

TEST(ClockSteps, ADayOnCarriesThroughMonthAndYearByTheClocksLeapRule) {
  struct Case {
    UtcClock from;
    UtcClock to;
  };
  const Case cases[] = {
      {ClockAt(2026, 3, 5), ClockAt(2026, 3, 6)},   {ClockAt(2026, 4, 30), ClockAt(2026, 5, 1)},
      {ClockAt(2024, 2, 28), ClockAt(2024, 2, 29)}, {ClockAt(2024, 2, 29), ClockAt(2024, 3, 1)},
      {ClockAt(2026, 2, 28), ClockAt(2026, 3, 1)},  {ClockAt(2026, 12, 31), ClockAt(2027, 1, 1)},
      {ClockAt(2000, 2, 28), ClockAt(2000, 2, 29)},
  };
  // Each case steps forward and then back; the cases include the leap Februaries of 2024 and 2000
  // and a common February in 2026.
  for (const Case& c : cases) {
    UtcClock t = c.from;
    AdvanceDay(t);
    EXPECT_EQ(t, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    RetreatDay(t);
    EXPECT_EQ(t, c.from) << "back from " << c.to.year << "-" << c.to.month << "-" << c.to.day;
  }
}

TEST(ClockSteps, AMinuteOnCarriesIntoHourAndDate) {
  UtcClock t = ClockAt(2026, 12, 31, 23, 58);
  // Seconds are set to 30 to show that minute steps carry them through unchanged.
  t.second = 30;
  AdvanceMinute(t);
  EXPECT_EQ(t.minute, 59);
  AdvanceMinute(t);
  UtcClock expected = ClockAt(2027, 1, 1, 0, 0);
  expected.second = 30;
  EXPECT_EQ(t, expected);
  UtcClock noon = ClockAt(2026, 3, 5, 11, 59);
  AdvanceMinute(noon);
  EXPECT_EQ(noon, ClockAt(2026, 3, 5, 12, 0));
}

TEST(ClockSteps, AMinuteBackBorrowsFromHourAndDate) {
  UtcClock t = ClockAt(2027, 1, 1, 0, 1);
  RetreatMinute(t);
  EXPECT_EQ(t, ClockAt(2027, 1, 1, 0, 0));
  RetreatMinute(t);
  EXPECT_EQ(t, ClockAt(2026, 12, 31, 23, 59));
  // Stepping back from 1 March in a leap year lands on 29 February.
  UtcClock march = ClockAt(2028, 3, 1, 0, 0);
  RetreatMinute(march);
  EXPECT_EQ(march, ClockAt(2028, 2, 29, 23, 59));
}

TEST(ClockSteps, MonthLengths) {
  EXPECT_EQ(MonthLength(1, 2026), 31);
  EXPECT_EQ(MonthLength(2, 2026), 28);
  EXPECT_EQ(MonthLength(2, 2028), 29);
  EXPECT_EQ(MonthLength(4, 2026), 30);
  EXPECT_EQ(MonthLength(12, 2026), 31);
}

}  // namespace
}  // namespace kv::engine
