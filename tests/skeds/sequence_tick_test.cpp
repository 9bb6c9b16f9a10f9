/*
 * Tests the sequence clock. SequencePeriod numbers the periods of a day from seconds since
 * midnight. SequenceTick first sets the length and first side from the band when automatic
 * selection is on. It then records the period, the side and whether this tick entered a new
 * period. Even periods take the first side and odd ones the other side.
 */
#include "skeds/sequence_tick.h"

#include <gtest/gtest.h>

namespace kv::skeds {
namespace {

// A clock with only the year and the time of day set.
engine::UtcClock At(int hour, int minute, int second) {
  engine::UtcClock utc;
  utc.year = 2026;
  utc.hour = static_cast<std::uint16_t>(hour);
  utc.minute = static_cast<std::uint16_t>(minute);
  utc.second = static_cast<std::uint16_t>(second);
  return utc;
}

TEST(SequencePeriod, EveryPeriodStartOfTheDayIsExact) {
  // Each length divides the 86 400-second day exactly, giving 1440, 720 or 576 periods.
  for (int length : {kOneMinuteSequence, kTwoMinuteSequence, kTwoAndAHalfMinuteSequence}) {
    for (int n = 0; n < 86400 / length; ++n) {
      const int start = n * length;
      // The first second of each period, its last second and the second before it are all checked,
      // so no rounding can move a boundary.
      ASSERT_EQ(SequencePeriod(start, length), n) << "length " << length << " start " << start;
      ASSERT_EQ(SequencePeriod(start + length - 1, length), n) << length << " end of " << n;
      if (n > 0) {
        ASSERT_EQ(SequencePeriod(start - 1, length), n - 1) << length << " before " << n;
      }
    }
  }
  // Where a day fraction divided by a period in days falls short.
  EXPECT_EQ(SequencePeriod(10 * 60, kTwoMinuteSequence), 5);
}

// Band 144 runs two-minute periods with East first; band 432 runs 2.5-minute periods with West
// first. 12:00:00 is 43 200 seconds: period 360 on 144 (even, East) and 288 on 432 (even, West).
// 23:57:30 is 86 250 seconds: period 575 on 432 (odd, East).
TEST(SequenceTick, SidesChangeAtThePeriodStarts) {
  struct Case {
    int band;
    engine::UtcClock utc;
    SequenceSide side;
    int period;
  } cases[] = {
      {144, At(12, 0, 0), SequenceSide::kEast, 360},
      {144, At(12, 1, 59), SequenceSide::kEast, 360},
      {144, At(12, 2, 0), SequenceSide::kWest, 361},
      {144, At(0, 10, 0), SequenceSide::kWest, 5},
      {432, At(12, 0, 0), SequenceSide::kWest, 288},
      {432, At(12, 2, 29), SequenceSide::kWest, 288},
      {432, At(12, 2, 30), SequenceSide::kEast, 289},
      {432, At(23, 57, 30), SequenceSide::kEast, 575},
  };
  for (const Case& c : cases) {
    SequenceSettings settings;
    SequenceState state;
    SequenceTick(settings, state, c.band, c.utc);
    EXPECT_EQ(state.side, c.side) << c.band << " " << c.utc.hour << ":" << c.utc.minute << ":"
                                  << c.utc.second;
    EXPECT_EQ(state.period, c.period) << c.band << " " << c.utc.minute << ":" << c.utc.second;
  }
}

// An hour of 3600 seconds holds 60, 30 or 24 periods, all even counts. So each hour opens on an
// even period with the first side and ends on an odd period with the other side. Automatic
// selection is off, so band 144 keeps the chosen length and side.
TEST(SequenceTick, EveryHourStartsWithTheFirstSide) {
  for (int length : {kOneMinuteSequence, kTwoMinuteSequence, kTwoAndAHalfMinuteSequence}) {
    for (SequenceSide first : {SequenceSide::kEast, SequenceSide::kWest}) {
      SequenceSettings settings{false, length, false, first};
      for (int hour = 0; hour < 24; ++hour) {
        SequenceState state;
        SequenceTick(settings, state, 144, At(hour, 0, 0));
        ASSERT_EQ(state.side, first) << length << " at " << hour;
        SequenceTick(settings, state, 144, At(hour, 59, 59));
        ASSERT_EQ(state.side, OtherSide(first)) << length << " before " << hour + 1;
      }
    }
  }
}

TEST(SequenceTick, PeriodChangedOnlyOnTheTickThatEntersAPeriod) {
  SequenceSettings settings;
  SequenceState state;
  SequenceTick(settings, state, 144, At(12, 1, 58));
  EXPECT_TRUE(state.periodChanged);  // the first tick after start
  SequenceTick(settings, state, 144, At(12, 1, 59));
  EXPECT_FALSE(state.periodChanged);
  SequenceTick(settings, state, 144, At(12, 2, 0));
  EXPECT_TRUE(state.periodChanged);
  SequenceTick(settings, state, 144, At(12, 2, 0));
  EXPECT_FALSE(state.periodChanged);
  state.period = -1;  // Alt+B, or the settings dialog closing
  SequenceTick(settings, state, 144, At(12, 2, 1));
  EXPECT_TRUE(state.periodChanged);
  // 12:02:01 is 43 321 seconds, period 361, which is odd, so the side is West.
  EXPECT_EQ(state.side, SequenceSide::kWest);
}

// With automatic selection the band sets the length and first side on every tick, so returning to
// 144 switches both back.
TEST(SequenceTick, AutomaticSelectionFollowsTheBand) {
  SequenceSettings settings;
  SequenceState state;
  SequenceTick(settings, state, 432, At(1, 0, 0));
  EXPECT_EQ(settings.lengthSeconds, kTwoAndAHalfMinuteSequence);
  EXPECT_EQ(settings.firstSide, SequenceSide::kWest);
  SequenceTick(settings, state, 144, At(1, 0, 0));  // Alt+B
  EXPECT_EQ(settings.lengthSeconds, kTwoMinuteSequence);
  EXPECT_EQ(settings.firstSide, SequenceSide::kEast);
  EXPECT_DOUBLE_EQ(static_cast<double>(SequenceLengthMinutes(settings)), 2.0);

  SequenceSettings fixed{false, kOneMinuteSequence, false, SequenceSide::kWest};
  // Fixed settings ignore the band. 01:01:00 is 3660 seconds, one-minute period 61, which is odd,
  // so the side is East, the one after West.
  SequenceTick(fixed, state, 432, At(1, 1, 0));
  EXPECT_EQ(fixed.lengthSeconds, kOneMinuteSequence);
  EXPECT_EQ(fixed.firstSide, SequenceSide::kWest);
  EXPECT_EQ(state.side, SequenceSide::kEast);  // period 61 is odd
  EXPECT_DOUBLE_EQ(static_cast<double>(SequenceLengthMinutes(fixed)), 1.0);
  fixed.lengthSeconds = kTwoAndAHalfMinuteSequence;
  EXPECT_DOUBLE_EQ(static_cast<double>(SequenceLengthMinutes(fixed)), 2.5);
}

// On band 1296 automatic selection sets the length to 0 and the side to kNone, and no period is
// counted.
TEST(SequenceTick, OtherBandsRunNoSequences) {
  SequenceSettings settings;
  SequenceState state;
  SequenceTick(settings, state, 1296, At(12, 2, 0));
  EXPECT_EQ(settings.lengthSeconds, 0);
  EXPECT_EQ(settings.firstSide, SequenceSide::kNone);
  EXPECT_EQ(state.period, -1);
  EXPECT_FALSE(state.periodChanged);

  // Automatic selection switched off before any length was chosen: still no period.
  settings.automatic = false;
  SequenceTick(settings, state, 144, At(12, 2, 0));
  EXPECT_EQ(state.period, -1);
  EXPECT_FALSE(state.periodChanged);
}

}  // namespace
}  // namespace kv::skeds
