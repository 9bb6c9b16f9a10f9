/*
 * Checks FindNearestEvents, which names, for one day of a CalendarMonth, the nearest perigee or
 * apogee and the nearest new or full Moon as text. MonthWith builds a month from chosen day flags.
 * Each Case gives the day asked about and the two expected texts, covering an event on the day
 * itself, one day either side, ties, missing flags and longer distances.
 */
#include "calendar/nearest_events.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::calendar {
namespace {

struct Marks {
  std::vector<int> perigee, apogee, newMoon, fullMoon;
};

CalendarMonth MonthWith(int lastDay, const Marks& marks) {
  CalendarMonth month;
  // dayAfter is one past the last day, 31 for a 30-day month; flags on later days are not read, as
  // the last test shows.
  month.dayAfter = lastDay + 1;
  for (int d : marks.perigee) month.days[d].perigee = true;
  for (int d : marks.apogee) month.days[d].apogee = true;
  for (int d : marks.newMoon) month.days[d].newMoon = true;
  for (int d : marks.fullMoon) month.days[d].fullMoon = true;
  return month;
}

struct Case {
  const char* name;
  int day;
  Marks marks;
  const char* perigeeApogee;
  const char* newFull;
};

class NearestEventsTest : public ::testing::TestWithParam<Case> {};

TEST_P(NearestEventsTest, DescribesTheNearerEventOfEachPair) {
  const Case& c = GetParam();
  // Every case uses a 30-day month.
  const NearestEvents events = FindNearestEvents(MonthWith(30, c.marks), c.day);
  EXPECT_EQ(events.perigeeApogee, c.perigeeApogee);
  EXPECT_EQ(events.newFull, c.newFull);
}

// A tie between the two kinds goes to perigee or new Moon, and a tie within one kind goes to the
// earlier day. A kind with no flag counts as 30 days before, so with nothing flagged the text is
// "30 days before New Moon".
INSTANTIATE_TEST_SUITE_P(
    Days, NearestEventsTest,
    ::testing::Values(
        Case{"OnTheDay", 10, {{10}, {24}, {3}, {18}}, "Perigee", "7 days past New Moon"},
        Case{"OneDayAfter", 11, {{10}, {24}, {11}, {26}}, "1 day past Perigee", "New Moon"},
        Case{"OneDayBefore",
             9,
             {{10}, {24}, {2}, {8}},
             "1 day before Perigee",
             "1 day past Full Moon"},
        Case{"EquallyFarPerigeeWins",
             15,
             {{10}, {20}, {12}, {18}},
             "5 days past Perigee",
             "3 days past New Moon"},
        Case{"EarlierOfTwoEquallyNearWins",
             15,
             {{12, 18}, {}, {}, {}},
             "3 days past Perigee",
             "30 days before New Moon"},
        Case{"AbsentFlagsCountThirtyDays",
             5,
             {{}, {25}, {}, {}},
             "20 days before Apogee",
             "30 days before New Moon"},
        Case{"ManyDays",
             28,
             {{2}, {16}, {9}, {23}},
             "12 days past Apogee",
             "5 days past Full Moon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NearestEvents, DaysPastTheMonthOfAnEarlierCalculationAreNotLookedAt) {
  CalendarMonth month = MonthWith(30, {{}, {}, {}, {}});
  month.days[31].perigee = true;  // left over from a 31-day month
  month.days[29].apogee = true;
  // The perigee on day 31 lies past dayAfter and is ignored, so the apogee on day 29, one day
  // back, is the nearest.
  EXPECT_EQ(FindNearestEvents(month, 30).perigeeApogee, "1 day past Apogee");
}

}  // namespace
}  // namespace kv::calendar
