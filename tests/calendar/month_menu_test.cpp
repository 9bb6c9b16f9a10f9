/*
 * Tests the month-menu helpers. BuildMonthMenu gives the twelve months after a given one, then
 * "Other". ParseMonth accepts months 1 to 12. ParseYear maps one- and two-digit years around a
 * pivot and accepts four-digit years only within the calendar's range.
 */
#include "calendar/month_menu.h"

#include <gtest/gtest.h>

namespace kv::calendar {
namespace {

// After December the year rolls over, so item 9 is January of the next year, stored as 2027 and
// shown as "27".
TEST(MonthMenu, TwelveMonthsFollowTheCurrentOneThenOther) {
  const MonthMenu menu = BuildMonthMenu(2026, 3);
  EXPECT_EQ(menu[0].text, "04/26");
  EXPECT_EQ(menu[8].text, "12/26");
  EXPECT_EQ(menu[9].text, "01/27");
  EXPECT_EQ(menu[9].year, 2027);
  EXPECT_EQ(menu[11].text, "03/27");
  EXPECT_EQ(menu[12].text, "Other");
  EXPECT_TRUE(menu[12].IsOther());

  const MonthMenu december = BuildMonthMenu(1999, 12);
  EXPECT_EQ(december[0].text, "01/00");
  EXPECT_EQ(december[0].year, 2000);
  EXPECT_EQ(december[11].text, "12/00");
}

// A nullopt value means the text must be refused.
struct Typed {
  const char* text;
  std::optional<int> value;
};

// A single digit without a leading zero is accepted, as "7" shows.
TEST(MonthMenu, TypedMonthsOneToTwelveOnly) {
  const Typed cases[] = {{"01", 1},
                         {"12", 12},
                         {"7", 7},
                         {"00", std::nullopt},
                         {"13", std::nullopt},
                         {"AB", std::nullopt},
                         {"", std::nullopt},
                         {"1A", std::nullopt},
                         {"QUIT", std::nullopt},
                         {"-1", std::nullopt}};
  for (const Typed& c : cases) EXPECT_EQ(ParseMonth(c.text), c.value) << c.text;
}

// Years 0 to 49 map to 2000 to 2049 and 50 to 99 map to 1950 to 1999. Three digits are refused,
// and four digits must lie within 1901 to 2099.
TEST(MonthMenu, TwoDigitYearsPivotAtFiftyAndFourDigitYearsStayWithinTheRange) {
  const Typed cases[] = {{"26", 2026},           {"00", 2000},           {"49", 2049},
                         {"50", 1950},           {"99", 1999},           {"5", 2005},
                         {"1901", 1901},         {"2099", 2099},         {"2026", 2026},
                         {"1900", std::nullopt}, {"2100", std::nullopt}, {"026", std::nullopt},
                         {"X7", std::nullopt},   {"", std::nullopt}};
  for (const Typed& c : cases) EXPECT_EQ(ParseYear(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kv::calendar
