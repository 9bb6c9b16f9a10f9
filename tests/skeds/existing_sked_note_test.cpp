#include "skeds/existing_sked_note.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/day_count.h"

namespace kv::skeds {
namespace {

using engine::Real;

Real At(int hour, int minute) {
  return engine::DayNumber(2026, 3, 5) + engine::DayFraction(hour, minute, 0);
}

BookedSked Sked(int hour, int minute, std::string_view station, std::string_view notes = "") {
  static std::deque<std::string> times;  // keeps every text where it is
  times.push_back(std::to_string(hour * 100 + minute));
  return {At(hour, minute), station, times.back(), "144", notes};
}

TEST(ExistingSkedNote, AScheduleBelongsToTheStepThatHoldsIt) {
  const std::vector<BookedSked> skeds = {Sked(12, 5, "QQ2SKY")};
  EXPECT_EQ(ExistingSkedNote(skeds, At(12, 0), 10), "QQ2SKY     1205   144");
  EXPECT_EQ(ExistingSkedNote(skeds, At(11, 50), 10), "");
  const std::vector<BookedSked> late = {Sked(12, 8, "A"), Sked(11, 59, "B"), Sked(12, 9, "C")};
  EXPECT_EQ(ExistingSkedNote(std::span(late).subspan(0, 1), At(12, 0), 10).substr(0, 1), "A");
  EXPECT_EQ(ExistingSkedNote(std::span(late).subspan(1, 1), At(12, 0), 10), "");
  EXPECT_EQ(ExistingSkedNote(std::span(late).subspan(2, 1), At(12, 0), 10), "");
}

// A key as the table and the search form it: the day number of the date plus the fraction
// of its hour and minute; `minute` may run into the day before or after.
Real KeyAt(Real dayNumber, int minute) {
  const int dayShift = minute < 0 ? -1 : minute / 1440;
  const int minuteOfDay = minute - dayShift * 1440;
  return dayNumber + dayShift + engine::DayFraction(minuteOfDay / 60, minuteOfDay % 60, 0);
}

// A schedule 0 to s-2 minutes after a step belongs to it at every step of the day; s-1
// minutes after lies exactly on the old day-fraction bound, which rounding put on either side.
TEST(ExistingSkedNote, WholeMinutesDecideAtEveryStepOfTheDay) {
  for (const int step : {10, 30}) {
    for (int day = 0; day < 40; ++day) {
      const Real dayNumber = engine::DayNumber(2026, 1, 1) + day * 9;
      for (int minute = 0; minute < 1440; minute += step) {
        const Real instant = KeyAt(dayNumber, minute);
        for (int after = -1; after <= step; ++after) {
          ASSERT_EQ(SkedInStep(KeyAt(dayNumber, minute + after), instant, step),
                    after >= 0 && after <= step - 2)
              << step << "-minute step at minute " << minute << " of day " << dayNumber
              << ", schedule " << after << " minutes after";
        }
      }
    }
  }
}

TEST(ExistingSkedNote, LongSequenceMarksEarnStarsAndTheLastMatchWins) {
  const std::vector<BookedSked> one = {Sked(12, 0, "QQ1HOUR", "1 HOUR")};
  EXPECT_EQ(ExistingSkedNote(one, At(12, 0), 10), "QQ1HOUR    1200 * 144");
  const std::vector<BookedSked> two = {Sked(12, 0, "FIRST"), Sked(12, 2, "QQ40", "40 MINUTES")};
  EXPECT_EQ(ExistingSkedNote(two, At(12, 0), 10), "QQ40       1202 * *144");
  const std::vector<BookedSked> many = {Sked(12, 0, "LONGCALLSIGN", "40 MIN 45 MIN 50 MIN 1 HR")};
  EXPECT_EQ(ExistingSkedNote(many, At(12, 0), 10), "LONGCALLSIGN1200 * * * *144");
  EXPECT_EQ(ExistingSkedNote({}, At(12, 0), 10), "");
}

TEST(BookedSkeds, TheTablesSchedulesWithoutTheEntryLineAndNoneWithoutAFile) {
  ScheduleTable table;
  table.entries.insert(table.entries.begin(), SkedRecord{});
  table.entries.front().station = "QQ2SKY";
  table.entries.front().time = "1205";
  table.entries.front().key = At(12, 5);
  table.EntryLine().station = "TYPED";  // still on the entry line: no schedule yet
  const std::vector<BookedSked> booked = BookedSkeds(table);
  ASSERT_EQ(booked.size(), 1u);
  EXPECT_EQ(booked[0].station, "QQ2SKY");
  EXPECT_EQ(ExistingSkedNote(booked, At(12, 0), 10).substr(0, 6), "QQ2SKY");

  table.noScheduleFile = true;
  EXPECT_TRUE(BookedSkeds(table).empty());
}

}  // namespace
}  // namespace kv::skeds
