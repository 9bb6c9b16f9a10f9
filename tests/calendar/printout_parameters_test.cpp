/*
 * Checks the printout period editor. StartParameters sets defaults from the PC clock and its hours
 * behind UTC. ApplyParameterKey changes one field per key and returns whether the key was a
 * parameter key. StartOf turns the parameters and the current PC clock into a UTC start. Because
 * the start follows the PC clock, a later clock gives a later start, while the end is a stored
 * PrintoutEnd that is kept no earlier than the start.
 */
#include "calendar/printout_parameters.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/clock_steps.h"

namespace kv::calendar {
namespace {

class PrintoutParametersTest : public ::testing::Test {
 protected:
  // A PC five hours behind UTC at 21:17 on 31 December 2025: UTC is 02:17 on 1 January.
  engine::UtcClock pc = engine::ClockAt(2025, 12, 31, 21, 17);
  // The second argument is the number of hours the PC is behind UTC.
  PrintoutParameters p = StartParameters(pc, 5);

  void Keys(const std::string& keys) {
    // An ASSERT in a helper leaves only the helper, so a refused key skips the rest of that string
    // but the test carries on.
    for (char key : keys) ASSERT_TRUE(ApplyParameterKey(p, key, pc)) << key;
  }
  std::string Start() {
    const engine::UtcClock s = StartOf(p, pc);
    return std::to_string(s.year) + "-" + std::to_string(s.month) + "-" + std::to_string(s.day) +
           " " + std::to_string(s.hour) + ":" + std::to_string(s.minute);
  }
};

TEST_F(PrintoutParametersTest, StartsAtTheCurrentUtcHourAndEndsWithTheDay) {
  EXPECT_EQ(p.increment, 15);
  // UTC 02:17 is cut to the hour, 2:00, and the end is hour 24 of the same UTC day.
  EXPECT_EQ(Start(), "2026-1-1 2:0");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 24}));
}

TEST_F(PrintoutParametersTest, StartKeysStepWithTheClocksCarries) {
  // d and D step the start a day back and forward, t and T an hour; three t's from 2:00 cross back
  // to 23:00 of the previous day.
  Keys("d");
  EXPECT_EQ(Start(), "2025-12-31 2:0");
  Keys("D");
  Keys("ttt");
  EXPECT_EQ(Start(), "2025-12-31 23:0");
  Keys("T");
  Keys("M");
  EXPECT_EQ(Start(), "2026-2-1 0:0");
  Keys("y");
  EXPECT_EQ(Start(), "2025-2-1 0:0");
}

TEST_F(PrintoutParametersTest, TheStartFollowsThePcClock) {
  pc = engine::ClockAt(2025, 12, 31, 22, 17);
  EXPECT_EQ(Start(), "2026-1-1 3:0");
}

TEST_F(PrintoutParametersTest, IncrementMovesByFiveAndStopsAtFive) {
  // N adds five and n takes five off; seven n's from 25 would go below zero, but the value stops
  // at 5.
  Keys("NN");
  EXPECT_EQ(p.increment, 25);
  Keys("nnnnnnn");
  EXPECT_EQ(p.increment, 5);
}

TEST_F(PrintoutParametersTest, AnyKeyTurnsTheEndOfTheDayIntoMidnightOfTheNext) {
  Keys("N");
  // The increment key also rewrites hour 24 as hour 0 of the next day.
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 2, 0}));
}

TEST_F(PrintoutParametersTest, EndingTimeStepsByAHundredFromTheEndOfTheDay) {
  Keys("i");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 23}));
  Keys("II");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 2, 1}));
}

TEST_F(PrintoutParametersTest, AnEndBeforeTheStartBecomesTheStart) {
  // Thirty hours back would put the end a day before the start, so it is held at the start, 02:00.
  for (int i = 0; i < 30; ++i) Keys("i");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 2}));  // raised to the starting hour
  Keys("a");                                       // the day before: not the same day a year later
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 2}));
  Keys("e");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 2}));
  Keys("TTT");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 5}));
  // E moves the end a year later and each o takes a month off, so three give October of the
  // start's year.
  Keys("E");
  Keys("ooo");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 10, 1, 5}));
  Keys("MMMMMMMMMMM");  // the start passes the end
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 12, 1, 5}));
}

TEST_F(PrintoutParametersTest, TheEndDayCarriesIntoTheNextMonth) {
  p.end = {2026, 1, 31, 5};
  Keys("O");  // 31 February is 1 March
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 3, 1, 5}));
  // a takes a day off the end, back to the last day of February.
  Keys("a");
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 2, 28, 5}));
}

TEST_F(PrintoutParametersTest, OtherKeysAreNotParameterKeys) {
  // Other keys return false and leave the end as it was.
  EXPECT_FALSE(ApplyParameterKey(p, 'Q', pc));
  EXPECT_FALSE(ApplyParameterKey(p, ' ', pc));
  EXPECT_EQ(p.end, (PrintoutEnd{2026, 1, 1, 24}));
}

}  // namespace
}  // namespace kv::calendar
