#include "shell/realtime_loop.h"

#include <gtest/gtest.h>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "shell/dispatch_key.h"
#include "shell/main_screen.h"
#include "shell/system_clock_reading.h"
#include "tests/shell/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
namespace scan = platform::scan;

using test::Configuration;
using test::SampleDirectory;

class RealtimeLoopTest : public ::testing::Test {
 protected:
  void Start(const platform::DateTime& at, int band = 144) {
    m.clock.Set(at);
    session.config = ParseConfiguration(Configuration(band));
    session.station1.degrees = {42.0L, 71.0L};
    session.station1.radians = {engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
    ResetSession(session);
    session.morse = screen::SetMorseTiming(700, 20);
    DrawMainScreen(m.pc, session.station1.call, session.station1.grid);
    engine::InitUtcOffset(SystemNow(m.pc), session.config.utcOffset, session.clockOffset);
  }
  // One pass with a key already typed (or none).
  void Pass(std::uint8_t ch = 0xFF, std::uint8_t scanCode = 0) {
    if (ch != 0xFF) m.pc.StuffKey(ch, scanCode);
    RealtimePass(m.pc, session);
  }
  void Extended(std::uint8_t scanCode) { Pass(0, scanCode); }
  std::string TimeShown() { return m.Text(18, 2, 8); }

  HeadlessMachine m;
  Session session;
};

TEST_F(RealtimeLoopTest, FourMinuteStepsLeaveRealTimeThreeDoNot) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  Pass();
  for (int i = 0; i < 3; ++i) Pass('M');
  Pass();
  EXPECT_TRUE(session.liveClock);
  EXPECT_EQ(TimeShown(), "12:03:00");
  EXPECT_EQ(m.AttrAt(18, 2), 0x1F);
  Pass('M');
  Pass();
  EXPECT_FALSE(session.liveClock);
  EXPECT_EQ(TimeShown(), "12:04:00");
  EXPECT_EQ(m.AttrAt(18, 2), 0x17);  // light grey on blue once stepped away
}

TEST_F(RealtimeLoopTest, TimeKeysStepAndEscReturnsToRealTime) {
  Start({2000, 12, 31, 0, 23, 59, 30, 0});
  struct Step {
    std::uint8_t ch, scan;
    const char* time;
    const char* date;
  } steps[] = {
      {'H', 0, "00:59:30", "Monday, January 01, 2001"},
      {'s', 0, "00:59:29", "Monday, January 01, 2001"},
      {'d', 0, "00:59:29", "Sunday, December 31, 2000"},
      {'O', 0, "00:59:29", "Wednesday, January 31, 2001"},
      {'y', 0, "00:59:29", "Monday, January 31, 2000"},
      {27, 0, "23:59:30", "Sunday, December 31, 2000"},
  };
  Pass();
  for (const Step& s : steps) {
    Pass(s.ch, s.scan);
    Pass();
    EXPECT_EQ(TimeShown(), s.time) << s.ch;
    EXPECT_NE(m.Row(2).find(s.date), std::string::npos) << s.ch << ": " << m.Row(2);
  }
  EXPECT_TRUE(session.liveClock);
}

TEST_F(RealtimeLoopTest, HalfHourStepsAndCommitToThePcClock) {
  Start({2000, 1, 1, 6, 12, 0, 10, 0});
  Pass();
  Extended(scan::kUp);
  Pass();
  EXPECT_EQ(TimeShown(), "12:30:10");
  EXPECT_FALSE(session.liveClock);
  Extended(scan::kCtrlHome);
  EXPECT_TRUE(session.liveClock);
  EXPECT_EQ(m.pc.Now().minute, 30);  // the PC clock now reads the displayed time
  Pass();
  EXPECT_EQ(TimeShown(), "12:30:10");
  Extended(scan::kDown);
  Pass();
  EXPECT_EQ(TimeShown(), "12:00:10");
}

TEST_F(RealtimeLoopTest, AltBTogglesTheBandFromAnyBand) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0}, 1296);
  Pass();
  EXPECT_EQ(m.Text(1, 2, 12), std::string(12, ' '));  // no band line for 1296
  for (int expected : {432, 144, 432}) {
    Extended(scan::kAltB);
    Pass();
    EXPECT_EQ(session.config.band, expected);
    EXPECT_EQ(m.Text(1, 2, 12), std::to_string(expected) + " MHz Band");
  }
}

TEST_F(RealtimeLoopTest, SequenceSidesChangeOnThePeriodStart) {
  Start({2000, 1, 1, 6, 12, 1, 59, 0});
  Pass();
  EXPECT_EQ(m.Text(66, 2, 14), "(2.0 min) EAST");
  EXPECT_EQ(m.AttrAt(76, 2), 0x0F);
  m.clock.Advance(1000);
  Pass();
  EXPECT_EQ(m.Text(66, 2, 14), "(2.0 min) WEST");
  EXPECT_EQ(m.AttrAt(76, 2), 0x0D);
}

TEST_F(RealtimeLoopTest, SequenceAlertsSoundTheSideOnlyWhileLive) {
  Start({2000, 1, 1, 6, 12, 1, 59, 0});
  Pass();
  Extended(scan::kAltA);
  Pass();
  EXPECT_EQ(m.CharAt(75, 2), 249);
  m.speaker.Clear();
  m.clock.Set({2000, 1, 1, 6, 12, 2, 0, 0});
  Pass();
  ASSERT_GE(m.speaker.Spans().size(), 2u);
  // W is .--: a dot of 60 ms at the configured 700 Hz first.
  EXPECT_EQ(m.speaker.Spans()[0], (SoundSpan{700, 60}));
  EXPECT_EQ(m.speaker.Spans()[1], (SoundSpan{0, 60}));
  EXPECT_EQ(m.Text(66, 2, 14), "(2.0 min)\xF9WEST");  // the screen is back after the banner

  Pass('H');  // off real time: no alert at the next change
  m.speaker.Clear();
  m.clock.Set({2000, 1, 1, 6, 12, 4, 0, 0});
  Pass();
  EXPECT_TRUE(m.speaker.Spans().empty());
}

TEST_F(RealtimeLoopTest, BigDigitsAndWorldDataToggleTheLowerRows) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  Pass();
  Extended(scan::kF6);
  Pass();
  EXPECT_EQ(m.Text(2, 23, 3), " \xBF ");  // the "1" of 12:00
  Extended(scan::kF6);
  EXPECT_EQ(m.Text(1, 24, 7), "F1=Stn1");
  EXPECT_EQ(m.AttrAt(1, 24), 0x0B);

  Extended(scan::kAltQ);
  EXPECT_TRUE(session.flags.worldDataShown);
  EXPECT_EQ(m.Row(24), std::string(80, ' '));
  Extended(scan::kF6);  // ignored while the world data panel is up
  EXPECT_FALSE(session.flags.bigDigits);
  Extended(scan::kAltQ);
  EXPECT_FALSE(session.flags.worldDataShown);
  EXPECT_EQ(m.Text(1, 24, 7), "F1=Stn1");
}

TEST_F(RealtimeLoopTest, WorldDataPanelIsDrawnEachPassWhileShown) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  Pass();
  Extended(scan::kAltQ);
  Pass();
  // The Moon is up at station 1: region lines fill the lower rows.
  std::string lower;
  for (int row = 15; row <= 25; ++row) lower += m.Row(row);
  EXPECT_NE(lower.find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(lower.find("F1=Stn1"), std::string::npos);
}

TEST_F(RealtimeLoopTest, AltTOpensTheTerrestrialBoxForATypedGridAndClosesIt) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  Pass();
  m.script.Type("JO62");
  m.script.Key(13);
  Extended(scan::kAltT);
  EXPECT_TRUE(session.flags.terrestrialDisplay);
  EXPECT_NE(m.Text(59, 3, 21).find("Terrestrial"), std::string::npos);
  EXPECT_EQ(m.Text(60, 4, 19), "     GRID: JO62    ");
  EXPECT_FALSE(session.station2.active);  // a typed grid does not make station 2 active
  Extended(scan::kAltT);
  EXPECT_FALSE(session.flags.terrestrialDisplay);
  EXPECT_EQ(m.Text(59, 3, 21), std::string(21, ' '));
}

TEST_F(RealtimeLoopTest, AKeyIsShownAtOnceNotAtTheNextSecond) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  m.script.Key('H');
  m.script.ExtendedKey(scan::kAltX);
  RealtimeLoop(m.pc, session);
  // What the operator saw while waiting for the next key: the stepped hour, with the
  // clock not moved on.
  std::string shown;
  for (int c = 18; c < 26; ++c) shown += static_cast<char>(m.script.Presented().Char(c, 2));
  EXPECT_EQ(shown, "13:00:00");
}

TEST_F(RealtimeLoopTest, F2ByCallShowsStation2WithItsFiguresAndF9ItsRecord) {
  testing::TempFolder folder;
  folder.Write("KV3_DIR.DAT", SampleDirectory());
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  stations::LoadDirectoryIndex(m.pc, session.morse, session.directory.index);
  Pass();
  m.script.Type("QQ4DX");
  m.script.Key(13);
  Extended(scan::kF2);
  EXPECT_TRUE(session.station2.active);
  EXPECT_TRUE(session.station2.fromDirectory);
  Pass();
  EXPECT_EQ(m.CharAt(33, 3), 201);  // the station 2 box
  EXPECT_EQ(m.Text(35, 4, 5), "QQ4DX");
  EXPECT_EQ(m.Text(46, 4, 6), "GG66QK");
  EXPECT_EQ(m.Text(41, 6, 5), "MARIA");
  EXPECT_NE(m.Text(34, 8, 17).find_first_of("0123456789"), std::string::npos);
  EXPECT_NE(m.Row(15).find("SPATIAL POLARIZATION OFFSET"), std::string::npos);
  EXPECT_NE(m.Row(20).find("Max NR ="), std::string::npos) << m.Row(20);

  m.script.Key(27);
  Extended(scan::kF9);
  // While the information box waited for Esc it showed the record.
  std::string shown;
  for (int c = 48; c <= 80; ++c) shown += static_cast<char>(m.script.Presented().Char(c, 1));
  EXPECT_NE(shown.find("Info on QQ4DX"), std::string::npos) << shown;
  EXPECT_EQ(m.Text(35, 4, 5), "QQ4DX");                      // and the screen is back
  EXPECT_EQ(folder.Read("KV3_DIR.DAT"), SampleDirectory());  // a lookup writes nothing

  m.script.Key(27);
  Extended(scan::kF2);  // Esc cancels station 2: the box goes at the next pass
  EXPECT_FALSE(session.station2.active);
  Pass();
  EXPECT_NE(m.CharAt(33, 3), 201);
  EXPECT_EQ(m.Row(17), std::string(80, ' '));
}

TEST_F(RealtimeLoopTest, ACallPickedOnTheCheatSheetBecomesStation2) {
  testing::TempFolder folder;
  folder.Write("KV3_DIR.DAT", SampleDirectory());
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  stations::LoadDirectoryIndex(m.pc, session.morse, session.directory.index);
  m.script.ExtendedKey(scan::kF2);
  m.script.Type("?SKY");
  m.script.Key(13);  // the special entry opens the cheat sheet
  m.script.Key(13);  // its only entry, QQ2SKY, is typed back into a new station 2 dialog
  m.script.ExtendedKey(scan::kAltX);
  RealtimeLoop(m.pc, session);
  EXPECT_TRUE(m.script.Finished());
  EXPECT_TRUE(session.station2.active);
  EXPECT_EQ(session.station2.fix.call, "QQ2SKY");
  EXPECT_EQ(m.Text(35, 4, 6), "QQ2SKY");
}

TEST_F(RealtimeLoopTest, F3TracksTheSunBesideTheColdSkyPoint) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  Pass();
  m.script.Key('1');
  Extended(scan::kF3);
  EXPECT_TRUE(session.target.Sun());
  Pass();
  EXPECT_EQ(m.CharAt(59, 3), 201);
  EXPECT_EQ(m.Text(63, 4, 13), "C-SKY  ,  SUN");
  EXPECT_NE(m.Text(60, 8, 19).find_first_of("0123456789"), std::string::npos);

  m.script.Key(27);
  Extended(scan::kF3);  // Esc: back to the Moon, the box goes
  EXPECT_FALSE(session.target.Sun());
  Pass();
  EXPECT_EQ(m.Text(59, 3, 21), std::string(21, ' '));
}

TEST_F(RealtimeLoopTest, F3IsDroppedWhileTheTerrestrialBoxIsOpen) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  Pass();
  m.script.Type("JO62");
  m.script.Key(13);
  Extended(scan::kAltT);
  Extended(scan::kF3);  // no key is read by a target dialog
  EXPECT_FALSE(session.flags.starRequest);
  EXPECT_EQ(session.target.body, stations::TargetBody::kMoon);
}

TEST_F(RealtimeLoopTest, LoopFollowsTheClockAndEndsOnAltX) {
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  for (int i = 0; i < 3; ++i) m.script.Advance(1000);
  m.script.ExtendedKey(scan::kAltX);
  RealtimeLoop(m.pc, session);
  EXPECT_TRUE(session.flags.exitRequest);
  EXPECT_TRUE(m.script.Finished());
  EXPECT_EQ(TimeShown(), "12:00:03");
  // One pass per event: four waits, five passes; each pass shows the screen a bounded
  // number of times, so the loop does not spin between events.
  EXPECT_LE(m.script.PresentCount(), 20);
}

}  // namespace
}  // namespace kv::shell
