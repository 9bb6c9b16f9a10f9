/*
 * Checks how an upcoming sked is found, announced and shown. Each Tick runs UpcomingSkedCheck,
 * which sets state.upcoming and state.index from the table and the instant, and then
 * SoundUpcomingSkedAlert, which sounds the alert at most once per upcoming stretch when the alert
 * is on. The expected sound is recorded on a separate machine through the same Morse calls, so the
 * comparison does not depend on span details. The tests cover the edge of the window, sounding
 * again only after a tick with nothing upcoming, ClearUpcomingSked, flagging without sound, which
 * entry wins and the text lines.
 */
#include "skeds/upcoming_sked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"

namespace kv::skeds {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

// Times are day numbers. kSecond is one second in days, so kNow + 300 * kSecond is five minutes
// later.
constexpr engine::Real kNow = 60000.5L;  // 12:00:00 UTC
constexpr engine::Real kSecond = 1 / 86400.0L;

// time is the text the lines show; key is the instant the check compares; freq is always "144".
SkedRecord Sked(const std::string& station, const std::string& time, engine::Real key) {
  SkedRecord sked;
  sked.station = station;
  sked.time = time;
  sked.freq = "144";
  sked.key = key;
  return sked;
}

class UpcomingSkedTest : public ::testing::Test {
 protected:
  // The default entry appended last stands as the table's entry line.
  void Table(const std::vector<SkedRecord>& skeds) {
    table.entries = skeds;
    table.entries.emplace_back();
  }
  // One realtime tick: the check and the alert.
  void Tick(engine::Real instant, bool skedAlertOn = true) {
    UpcomingSkedCheck(table, instant, state);
    SoundUpcomingSkedAlert(m.pc, state, skedAlertOn, morse);
  }
  // The expected alert is three rounds of "SKED", each followed by two word spaces. It is recorded
  // on a fresh machine so m's speaker is untouched.
  std::vector<SoundSpan> SkedAlertSpans() const {
    HeadlessMachine other;
    for (int i = 0; i < 3; ++i) {
      screen::MorseWord(other.pc, morse, "SKED");
      screen::MorseWordSpace(other.pc, morse);
      screen::MorseWordSpace(other.pc, morse);
    }
    return other.speaker.Spans();
  }

  HeadlessMachine m;
  screen::MorseTiming morse{50, 800};
  ScheduleTable table;
  UpcomingSkedState state;
};

// At exactly 300 seconds ahead the sked is not yet upcoming, but at 299 it is, so the window is
// strictly less than five minutes.
TEST_F(UpcomingSkedTest, ASkedFiveMinutesAheadIsNotYetUpcomingAtFourFiftyNineItIs) {
  Table({Sked("QQ2SKY", "1205", kNow + 300 * kSecond)});
  Tick(kNow);
  EXPECT_FALSE(state.upcoming);
  EXPECT_TRUE(m.speaker.Spans().empty());
  Tick(kNow + kSecond);
  EXPECT_TRUE(state.upcoming);
  EXPECT_EQ(state.index, 0);
  EXPECT_EQ(m.speaker.Spans(), SkedAlertSpans());
}

TEST_F(UpcomingSkedTest, TheAlertSoundsOnceAndAgainOnlyAfterAMomentWithoutUpcomingSked) {
  Table({Sked("QQ2SKY", "1204", kNow + 240 * kSecond)});
  Tick(kNow);
  Tick(kNow + kSecond);
  Tick(kNow + 2 * kSecond);
  EXPECT_EQ(m.speaker.Spans(), SkedAlertSpans()) << "three times SKED, once";

  m.speaker.Clear();
  // At the sked's own instant it is no longer ahead, which ends the stretch and re-arms the alert.
  // Moving the clock back then starts a new stretch that sounds again.
  Tick(kNow + 240 * kSecond);  // the sked starts: no longer ahead
  EXPECT_FALSE(state.upcoming);
  Tick(kNow + 10 * kSecond);  // the clock set back: upcoming again
  EXPECT_EQ(m.speaker.Spans(), SkedAlertSpans());
}

TEST_F(UpcomingSkedTest, AClockAwayFromThePcClockHidesTheLineWithoutReArmingTheAlert) {
  Table({Sked("QQ2SKY", "1204", kNow + 240 * kSecond)});
  Tick(kNow);
  // Clearing hides the line but does not end the stretch, so the next tick finds the sked again
  // without a sound.
  ClearUpcomingSked(state);
  EXPECT_FALSE(state.upcoming);
  EXPECT_TRUE(UpcomingSkedLine(table, state).empty());
  m.speaker.Clear();
  Tick(kNow + kSecond);
  EXPECT_TRUE(state.upcoming);
  EXPECT_TRUE(m.speaker.Spans().empty()) << "this upcoming stretch was announced already";
}

TEST_F(UpcomingSkedTest, WithoutTheSkedAlertTheSkedIsFlaggedSilently) {
  Table({Sked("QQ2SKY", "1204", kNow + 240 * kSecond)});
  // Flagging with the alert off still counts as the announcement, so turning the alert on later in
  // the same stretch stays silent.
  Tick(kNow, false);
  EXPECT_TRUE(state.upcoming);
  EXPECT_TRUE(m.speaker.Spans().empty());
  Tick(kNow + kSecond, true);
  EXPECT_TRUE(m.speaker.Spans().empty()) << "alerted once already, if silently";
}

// Both 1202 and 1203 fall inside the window and the later entry, index 1, is chosen; LATER, an
// hour ahead, is outside it.
TEST_F(UpcomingSkedTest, TheLastUpcomingEntryIsShown) {
  Table({Sked("QQ2SKY", "1202", kNow + 120 * kSecond), Sked("QQ4DX", "1203", kNow + 180 * kSecond),
         Sked("LATER", "1300", kNow + 3600 * kSecond)});
  Tick(kNow);
  EXPECT_EQ(state.index, 1);
  EXPECT_EQ(UpcomingSkedLine(table, state), "QQ4DX : 1203 144        ");
  EXPECT_EQ(GraphicsUpcomingSkedLine(table, state), "Sked :  QQ4DX  at 1203 on 144");
}

TEST_F(UpcomingSkedTest, NothingUpcomingGivesNoLines) {
  // A past sked and an entry with kBlankSkedKey are never upcoming, so both line builders return
  // empty strings.
  Table({Sked("PAST", "1100", kNow - 3600 * kSecond), Sked("NOTIME", "", kBlankSkedKey)});
  Tick(kNow);
  EXPECT_FALSE(state.upcoming);
  EXPECT_TRUE(UpcomingSkedLine(table, state).empty());
  EXPECT_TRUE(GraphicsUpcomingSkedLine(table, state).empty());
}

}  // namespace
}  // namespace kv::skeds
