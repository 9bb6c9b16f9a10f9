/*
 * Exercises the offset clock, where the display is the system clock plus a ClockOffset.
 * StepClockField steps that offset one field at a time, and InitUtcOffset, StepToHalfHour,
 * ResetToRealTime and CommitToPcClock rebuild it. ReadUtcClock takes the offset by reference and
 * rewrites it, so each field's difference is kept as a carry into the next. That is why every step
 * here is followed by a read, as in the realtime loop. The cases walk carries through month ends,
 * leap days and year ends, and check that long gaps between reads still show the right time.
 */
#include "engine/utc_clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kv::engine {

// gtest looks up a PrintTo overload to print the operands of a failed comparison; this one shows
// the clock as year-month-day hour:minute:second instead of raw bytes.
void PrintTo(const UtcClock& c, std::ostream* os) {
  *os << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
      << c.second;
}

// Prints the six offsets in field order, years first, so a failing offset reads like the braced
// initializers used in the tests.
void PrintTo(const ClockOffset& o, std::ostream* os) {
  *os << "{" << o.years << " " << o.months << " " << o.days << " " << o.hours << " " << o.minutes
      << " " << o.seconds << "}";
}

namespace {

// Narrows plain ints into the 16-bit fields; hour, minute and second default to midnight, and
// fields not set here keep what UtcClock's default gives them.
UtcClock At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  UtcClock c;
  c.year = static_cast<std::uint16_t>(year);
  c.month = static_cast<std::uint16_t>(month);
  c.day = static_cast<std::uint16_t>(day);
  c.hour = static_cast<std::uint16_t>(hour);
  c.minute = static_cast<std::uint16_t>(minute);
  c.second = static_cast<std::uint16_t>(second);
  return c;
}

// The realtime loop: one step of one field, then the display is read again.
UtcClock StepAndRead(const UtcClock& systemNow, ClockField field, int step, int times,
                     ClockOffset& offset) {
  // The first read comes before any step, so times 0 returns the unstepped display and the offset
  // has already been read once against systemNow, as the loop would have done.
  UtcClock shown = ReadUtcClock(systemNow, offset);
  for (int i = 0; i < times; ++i) {
    // A read after every single step, as the loop does, lets ReadUtcClock fold each carry into the
    // offset before the next step; HoursThroughMidnight takes 30 such steps.
    StepClockField(field, step, offset);
    shown = ReadUtcClock(systemNow, offset);
  }
  return shown;
}

// One stepping scenario: from systemNow, step field by step (+1 or -1) the given number of times
// and expect the display shown.
struct StepCase {
  const char* name;
  UtcClock systemNow;
  ClockField field;
  int step;
  int times;
  UtcClock shown;
};

class ClockStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(ClockStepTest, ShowsTheCarriedDate) {
  const StepCase& c = GetParam();
  ClockOffset offset;
  // A fresh default offset per case, so before the first step the display equals systemNow.
  EXPECT_EQ(StepAndRead(c.systemNow, c.field, c.step, c.times, offset), c.shown);
}

// Worked examples: YearBackFromLeapDay asks for 29 February 2023, which does not exist, so it
// lands on 1 March as the month step does. HoursThroughMidnight adds 30 hours to 30 June 20:15,
// passing two midnights to reach 2 July 02:15. HoursBackThroughMarch goes from 1 March 02:00 back
// three hours to 28 February 23:00 of a common year.
INSTANTIATE_TEST_SUITE_P(
    Carries, ClockStepTest,
    testing::Values(StepCase{"DayBackToLeapDay", At(2024, 3, 1, 12), ClockField::kDay, -1, 1,
                             At(2024, 2, 29, 12)},
                    StepCase{"DayBackToCommonFebruary", At(2023, 3, 1, 12), ClockField::kDay, -1, 1,
                             At(2023, 2, 28, 12)},
                    StepCase{"DayBackToJanuary", At(2023, 2, 1, 12), ClockField::kDay, -1, 1,
                             At(2023, 1, 31, 12)},
                    StepCase{"DayBackToLastYear", At(2024, 1, 1, 12), ClockField::kDay, -1, 1,
                             At(2023, 12, 31, 12)},
                    StepCase{"DayForwardIntoMarch", At(2024, 2, 28, 12), ClockField::kDay, 1, 2,
                             At(2024, 3, 1, 12)},
                    StepCase{"DayForwardIntoNextYear", At(2023, 12, 31, 12), ClockField::kDay, 1, 1,
                             At(2024, 1, 1, 12)},
                    StepCase{"MonthBackFromJanuaryKeepsTheDay", At(2024, 1, 15, 12),
                             ClockField::kMonth, -1, 1, At(2023, 12, 15, 12)},
                    StepCase{"MonthForwardFromDecember", At(2023, 12, 15, 12), ClockField::kMonth,
                             1, 1, At(2024, 1, 15, 12)},
                    // No 31 February: the date moves on to the first of March.
                    StepCase{"MonthForwardToImpossibleDate", At(2023, 1, 31, 12),
                             ClockField::kMonth, 1, 1, At(2023, 3, 1, 12)},
                    StepCase{"YearBackFromLeapDay", At(2024, 2, 29, 12), ClockField::kYear, -1, 1,
                             At(2023, 3, 1, 12)},
                    StepCase{"SecondIntoNewYear", At(2023, 12, 31, 23, 59, 59), ClockField::kSecond,
                             1, 1, At(2024, 1, 1, 0, 0, 0)},
                    StepCase{"MinuteBackIntoOldYear", At(2024, 1, 1, 0, 0, 30), ClockField::kMinute,
                             -1, 1, At(2023, 12, 31, 23, 59, 30)},
                    StepCase{"HoursThroughMidnight", At(2023, 6, 30, 20, 15), ClockField::kHour, 1,
                             30, At(2023, 7, 2, 2, 15)},
                    StepCase{"HoursBackThroughMarch", At(2023, 3, 1, 2), ClockField::kHour, -1, 3,
                             At(2023, 2, 28, 23)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockOffsetTest, TwelveHoursIntoTheNewYearRebaseTheOffsets) {
  ClockOffset offset;
  const UtcClock shown = StepAndRead(At(2023, 12, 31, 12), ClockField::kHour, 1, 12, offset);
  EXPECT_EQ(shown, At(2024, 1, 1, 0));
  // The offset is kept per field, not as one span. 2023-12-31 12:00 plus {1, -11, -30, -12} gives
  // year 2024, month 12-11 = 1, day 31-30 = 1 and hour 12-12 = 0: the instant reached by twelve
  // one-hour steps.
  EXPECT_EQ(offset, (ClockOffset{1, -11, -30, -12, 0, 0}));
}

TEST(ClockOffsetTest, PassesTheSystemsWeekdayAndHundredthsThrough) {
  UtcClock now = At(2023, 12, 31, 23, 59, 59);
  now.dayOfWeek = 0;
  now.hundredths = 42;
  // One second moves the date into 2024, a different weekday, yet weekday 0 and hundredths 42 must
  // come straight from the system clock.
  ClockOffset offset{0, 0, 0, 0, 0, 1};
  const UtcClock shown = ReadUtcClock(now, offset);
  EXPECT_EQ(shown.dayOfWeek, 0);
  EXPECT_EQ(shown.hundredths, 42);
}

// A dialog kept the loop from applying the offsets while the clock moved on by more than one
// unit of a field; the display must still be the system time plus the offsets.
struct LongPauseCase {
  const char* name;
  UtcClock before;
  // The offset as it stood when reads stopped; before is the last system time the loop read, and
  // after is the first time read once it resumed.
  ClockOffset offset;
  UtcClock after;
  UtcClock shownAfter;
};

class ClockLongPauseTest : public testing::TestWithParam<LongPauseCase> {};

TEST_P(ClockLongPauseTest, KeepsTheShownTimeRight) {
  const LongPauseCase& c = GetParam();
  ClockOffset offset = c.offset;
  // Result ignored: this read only lets the offset be rebased against the earlier time, as the
  // last loop pass before the pause would have done.
  ReadUtcClock(c.before, offset);
  // Minutes case: 10:35 plus 20 minutes showed 10:55. Fifteen minutes later the system says 10:50,
  // and 50 + 20 = 70 minutes must carry to 11:10, though the minute field jumped by more than one.
  EXPECT_EQ(ReadUtcClock(c.after, offset), c.shownAfter);
  // and stays right once the loop runs again
  UtcClock later = c.after;
  // Every case has second 0, so adding one cannot roll into the minute; the display must move by
  // exactly that second, proving the offsets left by the previous read still hold.
  later.second = static_cast<std::uint16_t>(later.second + 1);
  UtcClock expected = c.shownAfter;
  expected.second = static_cast<std::uint16_t>(expected.second + 1);
  EXPECT_EQ(ReadUtcClock(later, offset), expected);
}

INSTANTIATE_TEST_SUITE_P(Carries, ClockLongPauseTest,
                         testing::Values(LongPauseCase{"Minutes",
                                                       At(2023, 5, 5, 10, 35),
                                                       {0, 0, 0, 0, 20, 0},
                                                       At(2023, 5, 5, 10, 50),
                                                       At(2023, 5, 5, 11, 10)},
                                         LongPauseCase{"Hours",
                                                       At(2023, 5, 5, 18, 0),
                                                       {0, 0, 0, 5, 0, 0},
                                                       At(2023, 5, 5, 20, 30),
                                                       At(2023, 5, 6, 1, 30)},
                                         // A day carry re-bases to the first of the next
                                         // month (what an impossible date after a month
                                         // step needs), so a pause of days over a month's
                                         // end is the one excess that is not kept.
                                         LongPauseCase{"DaysOverAMonthEnd",
                                                       At(2023, 1, 29, 8, 0),
                                                       {0, 0, 2, 0, 0, 0},
                                                       At(2023, 1, 31, 8, 0),
                                                       At(2023, 2, 1, 8, 0)},
                                         LongPauseCase{"DaysWithinAMonth",
                                                       At(2023, 1, 10, 8, 0),
                                                       {0, 0, 2, 0, 0, 0},
                                                       At(2023, 1, 12, 8, 0),
                                                       At(2023, 1, 14, 8, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UtcOffsetCase {
  const char* name;
  UtcClock systemNow;
  int utcHourOffset;
  UtcClock shown;
};

class InitUtcOffsetTest : public testing::TestWithParam<UtcOffsetCase> {};

TEST_P(InitUtcOffsetTest, ShowsUtc) {
  const UtcOffsetCase& c = GetParam();
  ClockOffset offset{0, 0, 0, 7, 3, 0};  // hours are rebuilt, the other steps stay
  // With a UTC hour offset of 5, WestOfGreenwichIntoNewYear turns 21:14:05 on 31 December into
  // 02:14:05 on 1 January; -9 moves the display back into the old year.
  InitUtcOffset(c.systemNow, c.utcHourOffset, offset);
  EXPECT_EQ(offset.minutes, 3);
  UtcClock expected = c.shown;
  // The kept three-minute step is added on top of UTC; no case's minute exceeds 50, so this cannot
  // carry.
  expected.minute = static_cast<std::uint16_t>(expected.minute + 3);
  EXPECT_EQ(ReadUtcClock(c.systemNow, offset), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, InitUtcOffsetTest,
    testing::Values(UtcOffsetCase{"WestOfGreenwichIntoNewYear", At(2023, 12, 31, 21, 14, 5), 5,
                                  At(2024, 1, 1, 2, 14, 5)},
                    UtcOffsetCase{"EastOfGreenwichIntoOldYear", At(2024, 1, 1, 2, 14, 5), -9,
                                  At(2023, 12, 31, 17, 14, 5)},
                    UtcOffsetCase{"Utc", At(2024, 2, 29, 23, 50), 0, At(2024, 2, 29, 23, 50)}),
    [](const auto& info) { return std::string(info.param.name); });

struct HalfHourCase {
  const char* name;
  UtcClock shown;
  StepDirection direction;
  UtcClock landsOn;
};

class StepToHalfHourTest : public testing::TestWithParam<HalfHourCase> {};

TEST_P(StepToHalfHourTest, LandsOnTheHalfHour) {
  const HalfHourCase& c = GetParam();
  ClockOffset offset;
  // The returned clock and a later read at the same system time must agree, so the whole jump is
  // held in the offset.
  EXPECT_EQ(StepToHalfHour(c.direction, c.shown, offset), c.landsOn);
  EXPECT_EQ(ReadUtcClock(c.shown, offset), c.landsOn);
}

// Seconds are ignored when finding the boundary and are carried along. 10:30:20 counts as on a
// half hour, so forward goes a full half hour to 11:00:20, and 00:00:01 back lands on 23:30:01 of
// the old year. From inside a half hour, 10:07 forward and 10:47 back both stop at 10:30.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepToHalfHourTest,
    testing::Values(HalfHourCase{"ForwardFromHalfPast", At(2023, 4, 4, 10, 30, 20),
                                 StepDirection::kForward, At(2023, 4, 4, 11, 0, 20)},
                    HalfHourCase{"BackFromFullHour", At(2023, 4, 4, 10, 0, 5), StepDirection::kBack,
                                 At(2023, 4, 4, 9, 30, 5)},
                    HalfHourCase{"ForwardWithin", At(2023, 4, 4, 10, 7), StepDirection::kForward,
                                 At(2023, 4, 4, 10, 30)},
                    HalfHourCase{"BackWithin", At(2023, 4, 4, 10, 47), StepDirection::kBack,
                                 At(2023, 4, 4, 10, 30)},
                    HalfHourCase{"ForwardIntoNewYear", At(2023, 12, 31, 23, 45),
                                 StepDirection::kForward, At(2024, 1, 1, 0, 0)},
                    HalfHourCase{"BackIntoOldYear", At(2024, 1, 1, 0, 0, 1), StepDirection::kBack,
                                 At(2023, 12, 31, 23, 30, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockOffsetTest, ResetToRealTimeKeepsOnlyTheUtcOffset) {
  const UtcClock now = At(2023, 12, 31, 22, 0);
  ClockOffset offset{1, 2, 3, 4, 5, 6};
  // 22:00 on 31 December with a UTC hour offset of 3 is 01:00 on 1 January. All six earlier steps
  // are dropped, and only that UTC shift remains, rebased per field so that the hour reads 22-21 =
  // 1.
  ResetToRealTime(now, 3, offset);
  EXPECT_EQ(ReadUtcClock(now, offset), At(2024, 1, 1, 1, 0));
  EXPECT_EQ(offset, (ClockOffset{1, -11, -30, -21, 0, 0}));
}

TEST(ClockOffsetTest, CommitGivesThePcTimeAndKeepsTheDisplay) {
  const UtcClock pcBefore = At(2023, 12, 31, 20, 14, 5);
  ClockOffset offset;
  InitUtcOffset(pcBefore, 5, offset);
  StepAndRead(pcBefore, ClockField::kHour, 1, 3, offset);
  const UtcClock shown = ReadUtcClock(pcBefore, offset);
  ASSERT_EQ(shown, At(2024, 1, 1, 4, 14, 5));

  // The display 04:14:05 on 1 January is UTC 01:14:05 plus three stepped hours. Taking back the
  // UTC offset of 5 gives the PC time 23:14:05 on 31 December, which now holds the steps. The
  // offset shrinks to the UTC shift alone (hours 23-19 = 4), and the display stays the same.
  const UtcClock pcAfter = CommitToPcClock(shown, 5, offset);
  EXPECT_EQ(pcAfter, At(2023, 12, 31, 23, 14, 5));
  EXPECT_EQ(ReadUtcClock(pcAfter, offset), shown);
  EXPECT_EQ(offset, (ClockOffset{1, -11, -30, -19, 0, 0}));
}

}  // namespace
}  // namespace kv::engine
