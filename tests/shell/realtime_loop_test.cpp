#include "shell/realtime_loop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "shell/dispatch_key.h"
#include "shell/main_screen.h"
#include "shell/session_help.h"
#include "shell/system_clock_reading.h"
#include "tests/shell/console_fixture.h"
#include "tests/shell/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
namespace scan = platform::scan;

using test::Configuration;
using test::SampleDirectory;

class RealtimeLoopTest : public ConsoleFixture {
 protected:
  std::string TimeShown() { return m.Text(18, 2, 8); }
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

// The day count and the leap years hold from 1901 to 2099: a step that would show a year
// outside them is refused with the short tone, and the time stays as it was.
struct YearEdgeCase {
  const char* name;
  platform::DateTime start;
  std::uint8_t ch, scan;
  const char* date;
};

void PrintTo(const YearEdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class YearEdge : public RealtimeLoopTest, public ::testing::WithParamInterface<YearEdgeCase> {};

TEST_P(YearEdge, StepPastTheRangeIsRefused) {
  const YearEdgeCase& c = GetParam();
  Start(c.start);
  Pass();
  const std::string timeBefore = TimeShown();
  m.speaker.Clear();
  Pass(c.ch, c.scan);
  Pass();
  EXPECT_EQ(m.speaker.Spans(), (std::vector<SoundSpan>{{400, 50}}));
  EXPECT_EQ(TimeShown(), timeBefore);
  EXPECT_NE(m.Row(2).find(c.date), std::string::npos) << m.Row(2);
}

INSTANTIATE_TEST_SUITE_P(
    RealtimeLoop, YearEdge,
    ::testing::Values(
        YearEdgeCase{"YearUpFrom2099", {2099, 6, 1, 1, 12, 0, 0, 0}, 'Y', 0, "June 01, 2099"},
        YearEdgeCase{"YearDownFrom1901", {1901, 6, 1, 6, 12, 0, 0, 0}, 'y', 0, "June 01, 1901"},
        YearEdgeCase{
            "MonthUpFromDecember2099", {2099, 12, 15, 2, 12, 0, 0, 0}, 'O', 0, "December 15, 2099"},
        YearEdgeCase{
            "DayDownFromNewYear1901", {1901, 1, 1, 2, 12, 0, 0, 0}, 'd', 0, "January 01, 1901"},
        YearEdgeCase{
            "HourUpAtTheEndOf2099", {2099, 12, 31, 4, 23, 10, 0, 0}, 'H', 0, "December 31, 2099"},
        YearEdgeCase{"HalfHourUpAtTheEndOf2099",
                     {2099, 12, 31, 4, 23, 40, 0, 0},
                     0,
                     scan::kUp,
                     "December 31, 2099"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealtimeLoopTest, FiguresStayInTheirFieldsBefore1950) {
  Start({1920, 3, 10, 3, 2, 0, 0, 0});
  Pass();
  EXPECT_EQ(m.CharAt(79, 11), 0xB3) << "the box's right edge";
  EXPECT_EQ(m.Text(78, 11, 1), " ");
  const std::string field = m.Text(70, 11, 8);
  EXPECT_EQ(field.find('-'), std::string::npos) << "a GHA within one turn: " << field;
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

// Help screens as the session opens them: the shipped help files lie beside the test
// program, where kvtrack looks when the station folder has none.
class SessionHelpTest : public RealtimeLoopTest {
 protected:
  SessionHelpTest() { session.help = SessionHelpHooks(m.pc, session); }
  // The screen while the help waits for the operator's next key.
  platform::TextScreen HelpShownAfter(const std::function<void()>& keys) {
    keys();
    EXPECT_THROW(Pass(), platform::headless::ScriptExhausted);
    return m.script.Presented();
  }
  static std::string Text(const platform::TextScreen& screen, int column, int row, int length) {
    return platform::headless::ScreenText(screen, column, row, length);
  }
  testing::TempFolder folder;
};

TEST_F(SessionHelpTest, ShiftF1OnTheConsoleOpensItsTopicAndAltHKeyPageOne) {
  folder.Write("KV3_DIR.DAT", SampleDirectory());
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  const auto topic = HelpShownAfter([&] { m.pc.StuffKey(0, scan::kShiftF1); });
  EXPECT_EQ(Text(topic, 1, 2, 29), "Text Realtime Tracking Mode *");
  const auto page = HelpShownAfter([&] { m.pc.StuffKey(0, scan::kAltH); });
  EXPECT_EQ(Text(page, 18, 1, 13), "Page 1 of 7: ");
  EXPECT_EQ(page.Attr(3, 5), 0x0F);  // a key name
}

TEST_F(SessionHelpTest, DialogsOpenTheirOwnTopics) {
  folder.Write("KV3_DIR.DAT", SampleDirectory());
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  struct Case {
    std::uint8_t key;
    const char* title;
  };
  for (const Case& c :
       {Case{scan::kF1, "F1 * "}, Case{scan::kF2, "F2 * "}, Case{scan::kF3, "F3 * "},
        Case{scan::kF5, "F5 * "}, Case{scan::kF9, "F9 (Realtime Tracking) * "},
        Case{scan::kAltT, "ALT+T * "}, Case{scan::kF8, "F8 * "}, Case{scan::kF10, "F10 * "}}) {
    m.pc.FlushKeys();
    const auto shown = HelpShownAfter([&] {
      m.pc.StuffKey(0, c.key);
      m.script.ExtendedKey(scan::kShiftF1);
    });
    const std::string title = c.title;
    EXPECT_EQ(Text(shown, 1, 2, static_cast<int>(title.size())), title);
    // The dialog was left in the middle: start the next one from a clean console.
    session.flags = SessionFlags{};
    session.station2.active = false;
    DrawMainScreen(m.pc, session.station1.call, session.station1.grid);
  }
}

TEST_F(SessionHelpTest, AHelpFileInTheStationFolderComesFirst) {
  folder.Write("KV3_DIR.DAT", SampleDirectory());
  folder.Write("KV3_HELP.HLP",
               "##\r\nText Realtime Tracking Mode * ours\r\nOur own words.\r\n##\r\n");
  Start({2000, 1, 1, 6, 12, 0, 0, 0});
  const auto topic = HelpShownAfter([&] { m.pc.StuffKey(0, scan::kShiftF1); });
  EXPECT_EQ(Text(topic, 1, 3, 14), "Our own words.");
}

}  // namespace
}  // namespace kv::shell
