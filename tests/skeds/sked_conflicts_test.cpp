/*
 * Tests FindSkedConflicts. It compares each timed schedule with the next one in the table and
 * returns the index of the first of every pair under 25 minutes apart.
 */
#include "skeds/sked_conflicts.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv::skeds {
namespace {

// A table whose schedules carry these keys (minutes after 1200 UTC of one day; -1 for a
// schedule without time).
ScheduleTable TableWithMinutes(const std::vector<int>& minutes) {
  ScheduleTable table;
  table.entries.clear();
  for (const int m : minutes) {
    SkedRecord sked;
    // A day is 1440 minutes, so m minutes add m / 1440 to the day key.
    sked.key = m < 0 ? kBlankSkedKey : 60000.5L + m / 1440.0L;
    table.entries.push_back(sked);
  }
  // The empty last entry plays the editor's entry line.
  table.entries.emplace_back();
  return table;
}

TEST(SkedConflictsTest, TwentyFourMinutesApartConflictTwentyFiveDoNot) {
  EXPECT_EQ(FindSkedConflicts(TableWithMinutes({0, 24})), std::vector<int>{0});
  EXPECT_TRUE(FindSkedConflicts(TableWithMinutes({0, 25})).empty());
  EXPECT_EQ(FindSkedConflicts(TableWithMinutes({0, 0})), std::vector<int>{0});
}

// The pairs 0–10, 10–20 and 180–190 conflict, giving indexes 0, 1 and 4; 20 and 100 are 80 minutes
// apart.
TEST(SkedConflictsTest, EveryConflictingNeighbourPairIsFound) {
  EXPECT_EQ(FindSkedConflicts(TableWithMinutes({0, 10, 20, 100, 180, 190})),
            (std::vector<int>{0, 1, 4}));
}

TEST(SkedConflictsTest, SchedulesWithoutTimeAndTheEntryLineNeverConflict) {
  EXPECT_TRUE(FindSkedConflicts(TableWithMinutes({-1, -1})).empty());
  EXPECT_TRUE(FindSkedConflicts(TableWithMinutes({0, -1})).empty());
  EXPECT_TRUE(FindSkedConflicts(TableWithMinutes({})).empty());
}

}  // namespace
}  // namespace kv::skeds
