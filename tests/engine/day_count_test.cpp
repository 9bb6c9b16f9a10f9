/*
 * Checks DayNumber against fixed counts and then, day by day, against std::chrono's Gregorian
 * calendar over its whole range. The count is 53997 on 1 January 2000 and rises by one each day.
 * Also checks DayFraction, the weekday names DayName gives (including a fraction that gets none),
 * and the range MonthName accepts.
 */
#include "engine/day_count.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace kv::engine {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

struct DayNumberCase {
  int year, month, day;
  Real dayNumber;
};

TEST(DayNumberTest, FixedPointsOfTheCount) {
  const DayNumberCase cases[] = {
      {2000, 1, 1, 53997},  {1950, 1, 1, 35735},  {1900, 3, 1, 17532},
      {2100, 2, 28, 90580}, {2024, 2, 29, 62822}, {1979, 12, 31, 46691},
  };
  for (const DayNumberCase& c : cases) {
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.dayNumber)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// Every day of the range the count serves, against the Gregorian calendar, with its weekday.
TEST(DayNumberTest, FollowsTheCalendarDayByDay) {
  static constexpr std::array<const char*, 7> kWeekdays = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const sys_days epoch{std::chrono::year{2000} / 1 / 1};
  const sys_days last{std::chrono::year{2100} / 2 / 28};
  int failures = 0;
  // Stops after five failures, so one wrong formula does not flood the log.
  for (sys_days d{std::chrono::year{1900} / 3 / 1}; d <= last && failures < 5; d += days{1}) {
    const year_month_day ymd{d};
    const Real n = DayNumber(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                             static_cast<unsigned>(ymd.day()));
    // For example, 1 January 2001 is 366 days after the epoch, so 53997 + 366 = 54363.
    const Real expected = 53997 + (d - epoch).count();
    // The name must match chrono's weekday, indexed from Sunday by c_encoding.
    const std::optional<std::string_view> name = DayName(n);
    const char* weekday = kWeekdays[std::chrono::weekday{d}.c_encoding()];
    if (n != expected || !name || *name != weekday) {
      ++failures;
      ADD_FAILURE() << static_cast<int>(ymd.year()) << "-" << static_cast<unsigned>(ymd.month())
                    << "-" << static_cast<unsigned>(ymd.day()) << ": " << static_cast<double>(n)
                    << " " << name.value_or("none");
    }
  }
}

TEST(DayFractionTest, CountsSecondsOfTheDay) {
  EXPECT_EQ(DayFraction(0, 0, 0), 0);
  EXPECT_EQ(DayFraction(12, 0, 0), 0.5L);
  EXPECT_EQ(DayFraction(6, 0, 0), 0.25L);
  EXPECT_EQ(DayFraction(23, 59, 59), 86399 / 86400.0L);
}

TEST(DayNameTest, WholeDayNumbersHaveNames) {
  // Multiples of seven such as 7 are Sundays; 53997 is six past 53991, so it is a Saturday.
  EXPECT_EQ(DayName(53997), "Saturday");
  EXPECT_EQ(DayName(53998), "Sunday");
  EXPECT_EQ(DayName(53999), "Monday");
  EXPECT_EQ(DayName(7), "Sunday");
}

TEST(DayNameTest, FormulaWithoutWeekdayLeavesTheTextAlone) {
  // 6.6 rounds up to 7 while its week count is still 0: no weekday 8.
  EXPECT_EQ(DayName(6.6L), std::nullopt);
}

TEST(MonthNameTest, NamesOnlyTwelveMonths) {
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(9), "September");
  EXPECT_EQ(MonthName(12), "December");
  // 0 and 13 lie outside the twelve months and give no name.
  EXPECT_EQ(MonthName(0), std::nullopt);
  EXPECT_EQ(MonthName(13), std::nullopt);
}

}  // namespace
}  // namespace kv::engine
