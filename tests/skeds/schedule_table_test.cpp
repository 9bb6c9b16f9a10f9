/*
 * Tests the in-memory schedule table, whose entries hold the schedules followed by one entry line.
 * SkedNumber reads a typed field as a number. SkedKey turns month, day and time into a day number
 * plus a day fraction and chooses the year from the current month. ComputeSkedKeys followed by
 * SortSchedules orders the schedules by key without moving the entry line. AddEntryLine and
 * DeleteSked change the count and keep the entry line in its place.
 */
#include "skeds/schedule_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day_count.h"

namespace kv::skeds {
namespace {

// Freq, pa, pb and notes stay empty; only the fields a key is built from are set.
SkedRecord Sked(const std::string& station, const std::string& mo, const std::string& day,
                const std::string& time) {
  SkedRecord sked;
  sked.station = station;
  sked.mo = mo;
  sked.day = day;
  sked.time = time;
  return sked;
}

// Appends a blank record as the entry line, which the table functions expect in the last place.
ScheduleTable TableOf(const std::vector<SkedRecord>& skeds) {
  ScheduleTable table;
  table.entries = skeds;
  table.entries.emplace_back();
  return table;
}

std::vector<std::string> Stations(const ScheduleTable& table) {
  std::vector<std::string> stations;
  for (const SkedRecord& sked : table.entries) stations.push_back(sked.station);
  return stations;
}

struct NumberCase {
  std::string text;
  int value;
};

class SkedNumberTest : public ::testing::TestWithParam<NumberCase> {};

// A leading space or sign is accepted. A trailing space, any non-digit, or a number too large all
// give 0.
TEST_P(SkedNumberTest, ReadsTheTypedNumberOrZero) {
  EXPECT_EQ(SkedNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, SkedNumberTest,
                         ::testing::Values(NumberCase{"12", 12}, NumberCase{"07", 7},
                                           NumberCase{" 7", 7}, NumberCase{"-1", -1},
                                           NumberCase{"+3", 3}, NumberCase{"", 0},
                                           NumberCase{"1A", 0}, NumberCase{"AB", 0},
                                           NumberCase{"7 ", 0}, NumberCase{"\x01\xFF", 0},
                                           NumberCase{"99999999999", 0}),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

// The arguments after the record are the year and the current month. 2000-01-01 at 1200 gives that
// day's number, 53997, plus half a day.
TEST(SkedKeyTest, IsTheDayNumberPlusTheFractionOfTheTime) {
  EXPECT_EQ(SkedKey(Sked("A", "01", "01", "1200"), 2000, 1), 53997.5L);
  EXPECT_EQ(SkedKey(Sked("A", "12", "15", "1430"), 2026, 12),
            engine::DayNumber(2026, 12, 15) + (14 * 3600 + 30 * 60) / 86400.0L);
}

// Month "XX" reaches DayNumber as month 0. The time's first two characters give the hour and the
// next two the minute, so "14QQ" is 14:00 and "9" is 9:00.
TEST(SkedKeyTest, TextThatIsNoNumberCountsAsZero) {
  EXPECT_EQ(SkedKey(Sked("A", "XX", "15", "1430"), 2026, 6),
            engine::DayNumber(2026, 0, 15) + (14 * 3600 + 30 * 60) / 86400.0L);
  EXPECT_EQ(SkedKey(Sked("A", "06", "15", "14QQ"), 2026, 6),
            engine::DayNumber(2026, 6, 15) + 14 * 3600 / 86400.0L);
  EXPECT_EQ(SkedKey(Sked("A", "06", "15", "9"), 2026, 6),
            engine::DayNumber(2026, 6, 15) + 9 * 3600 / 86400.0L);
}

// Only an empty time gives the blank key; the month and day do not matter.
TEST(SkedKeyTest, AScheduleWithoutTimeGetsTheBlankKey) {
  EXPECT_EQ(SkedKey(Sked("A", "06", "15", ""), 2026, 6), kBlankSkedKey);
}

struct YearCase {
  int month;  // the current month
  std::string skedMonth;
  int expectedYear;
};

class SkedYearTest : public ::testing::TestWithParam<YearCase> {};

// The expected year is checked against DayNumber with the month as SkedNumber reads it.
TEST_P(SkedYearTest, NeighbouringMonthsAcrossNewYearBelongToTheirYear) {
  const YearCase& c = GetParam();
  EXPECT_EQ(SkedKey(Sked("A", c.skedMonth, "10", "0000"), 2026, c.month),
            engine::DayNumber(c.expectedYear, SkedNumber(c.skedMonth), 10));
}

// In November and December, January and February schedules go into the next year. In January and
// February, November and December schedules go into the previous one. Any other pair keeps the
// current year, for example March seen in December.
INSTANTIATE_TEST_SUITE_P(Months, SkedYearTest,
                         ::testing::Values(YearCase{11, "01", 2027}, YearCase{12, "02", 2027},
                                           YearCase{12, "03", 2026}, YearCase{11, "12", 2026},
                                           YearCase{1, "11", 2025}, YearCase{2, "12", 2025},
                                           YearCase{2, "10", 2026}, YearCase{1, "01", 2026},
                                           YearCase{6, "01", 2026}, YearCase{6, "12", 2026}),
                         [](const ::testing::TestParamInfo<YearCase>& info) {
                           return "In" + std::to_string(info.param.month) + "For" +
                                  info.param.skedMonth;
                         });

// In November 2026, January 02 becomes 2027, so it sorts after December 30 2026.
TEST(ScheduleTableTest, OnFifteenthNovemberJanuarySortsAfterDecember) {
  ScheduleTable table = TableOf({Sked("JAN", "01", "02", "1200"), Sked("DEC", "12", "30", "1200")});
  ComputeSkedKeys(table, 2026, 11);
  SortSchedules(table);
  EXPECT_EQ(Stations(table), (std::vector<std::string>{"DEC", "JAN", ""}));
}

// In February 2027, December 30 becomes 2026, so it sorts before January 02 2027.
TEST(ScheduleTableTest, OnFifteenthFebruaryDecemberSortsBeforeJanuary) {
  ScheduleTable table = TableOf({Sked("JAN", "01", "02", "1200"), Sked("DEC", "12", "30", "1200")});
  ComputeSkedKeys(table, 2027, 2);
  SortSchedules(table);
  EXPECT_EQ(Stations(table), (std::vector<std::string>{"DEC", "JAN", ""}));
}

TEST(ScheduleTableTest, EqualKeysKeepTheOrderTheSelectionSortMeetsThem) {
  // The first smallest key is exchanged into each place: the exchange of LATE with EARLY
  // carries SAME1 behind SAME2, so equal keys do not keep their table order.
  ScheduleTable table =
      TableOf({Sked("SAME1", "06", "15", "1200"), Sked("SAME2", "06", "15", "1200"),
               Sked("EARLY", "06", "15", "1100")});
  ComputeSkedKeys(table, 2026, 6);
  SortSchedules(table);
  EXPECT_EQ(Stations(table), (std::vector<std::string>{"EARLY", "SAME2", "SAME1", ""}));

  ScheduleTable same =
      TableOf({Sked("FIRST", "06", "15", "1200"), Sked("SECOND", "06", "15", "1200")});
  ComputeSkedKeys(same, 2026, 6);
  SortSchedules(same);
  // With equal keys and nothing smaller, no exchange takes place and the table order stays.
  EXPECT_EQ(Stations(same), (std::vector<std::string>{"FIRST", "SECOND", ""}));
}

// The blank key sorts after every timed schedule, so NOTIME goes last before the entry line, which
// stays at index 3.
TEST(ScheduleTableTest, SchedulesWithoutTimeSortAfterTimedOnesAndTheEntryLineStaysLast) {
  ScheduleTable table = TableOf({Sked("NOTIME", "06", "15", ""), Sked("LATE", "06", "16", "2300"),
                                 Sked("EARLY", "06", "15", "0100")});
  ComputeSkedKeys(table, 2026, 6);
  SortSchedules(table);
  EXPECT_EQ(Stations(table), (std::vector<std::string>{"EARLY", "LATE", "NOTIME", ""}));
  EXPECT_TRUE(table.IsEntryLine(3));
}

TEST(ScheduleTableTest, ATimeTypedOnTheEntryLineDoesNotMoveItIntoTheList) {
  // Sorted into the list, it would leave LATE on the entry line's place, which a save
  // does not write.
  ScheduleTable table =
      TableOf({Sked("EARLY", "06", "15", "0100"), Sked("LATE", "06", "15", "2300")});
  table.EntryLine() = Sked("TYPED", "06", "15", "1200");
  ComputeSkedKeys(table, 2026, 6);
  SortSchedules(table);
  EXPECT_EQ(Stations(table), (std::vector<std::string>{"EARLY", "LATE", "TYPED"}));
  // The time typed on the entry line gets no computed key; its key stays blank.
  EXPECT_EQ(table.EntryLine().key, kBlankSkedKey);
}

// Adding moves the entry line's text into the list and leaves a fresh blank entry line.
TEST(ScheduleTableTest, AddingTakesTheEntryLineUntilNinetyNineSchedules) {
  ScheduleTable table;
  table.EntryLine().station = "NEW";
  ASSERT_TRUE(AddEntryLine(table));
  EXPECT_EQ(table.SkedCount(), 1);
  EXPECT_EQ(table.entries[0].station, "NEW");
  EXPECT_TRUE(table.EntryLine().station.empty());

  // kMaxSkeds schedules plus the entry line fill the table. Adding is then refused, and the typed
  // text stays on the entry line.
  table.entries.resize(kMaxSkeds + 1);
  table.EntryLine().station = "ONE MORE";
  EXPECT_FALSE(AddEntryLine(table));
  EXPECT_EQ(table.SkedCount(), kMaxSkeds);
  EXPECT_EQ(table.EntryLine().station, "ONE MORE");
}

// Index 2 is the entry line, so deleting it changes nothing; deleting index 0 removes A.
TEST(ScheduleTableTest, DeletingRemovesASkedButNeverTheEntryLine) {
  ScheduleTable table = TableOf({Sked("A", "", "", ""), Sked("B", "", "", "")});
  DeleteSked(table, 2);
  EXPECT_EQ(table.Count(), 3);
  DeleteSked(table, 0);
  EXPECT_EQ(Stations(table), (std::vector<std::string>{"B", ""}));
}

}  // namespace
}  // namespace kv::skeds
