/*
 * Tests the sked-search request made from the tracking console, running a headless machine whose
 * help hook records each topic along with a copy of the screen. Keys reach the code in two ways.
 * Keys stuffed with `StuffKey` are read by the console pass, and scripted keys are read by the
 * dialogs and pages that the search opens. The fixture tests check the beep and station 2 dialog
 * when no station 2 is set, and that the screen and station 2 are restored after a search. They
 * also check that a booked sked reaches the table, the file and the editor, that Ins limits carry
 * into the search, and that Alt+X exits. A plain test checks that `EvaluateSearchStep` gives
 * exactly the same figures as `ComputePass` for the same instant.
 */
#include "shell/sked_search_requests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/schedules.h"
#include "shell/system_clock_reading.h"
#include "shell/tracking_pass.h"
#include "skeds/search_step.h"
#include "tests/shell/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
namespace scan = platform::scan;

// Plain ASCII codes, passed as the character with scan code 0.
constexpr std::uint8_t kEsc = 27, kEnter = 13;

// Copies `length` characters of one row of a snapshot, starting at `column`, so a test can compare
// text seen while the search was running.
std::string TextOf(const platform::TextScreen& screen, int column, int row, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(screen.Char(c, row));
  return text;
}

// The console in a station folder with the demo directory on 16 December 2026 at 02:50
// UTC (the PC clock on UTC); Shift+F1 snapshots the screen.
class SkedSearchRequestsTest : public ::testing::Test {
 protected:
  // The order of the steps below matters: the directory file exists before `LoadDirectoryIndex`,
  // and the parsed configuration comes before the limits and the clock that depend on it.
  SkedSearchRequestsTest() : m({2026, 12, 16, 3, 2, 50, 0, 0}) {
    folder.Write("KV3_DIR.DAT", test::SampleDirectory());
    session.config = ParseConfiguration(test::Configuration(144));
    // The limits derived from the configuration; the Ins test changes them and then checks that
    // the search uses the new ones.
    session.searchLimits = DefaultSearchLimits(session.config);
    ResetSession(session);
    // The configuration's UTC offset is 0, so the session clock reads the same instant as the
    // machine's clock.
    session.utc = engine::ReadUtcClock(SystemNow(m.pc), session.clockOffset);
    session.morse = screen::SetMorseTiming(700, 20);
    LoadSessionSchedules(m.pc, session);
    stations::LoadDirectoryIndex(m.pc, session.morse, session.directory.index);
    session.station1.call = session.config.ownCall;
    session.station1.grid = session.config.ownGrid;
    // Same sign convention as the configuration's "42 0 0 71 0 0": a positive longitude here is
    // west.
    session.station1.radians = {engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
    // Each Shift+F1 adds exactly one topic and one screen copy, which is why the tests can check
    // `shots.size()` to count snapshots.
    session.help.topic = [this](std::string_view topic) {
      topics.emplace_back(topic);
      shots.push_back(m.pc.screen);
    };
    // A first pass after drawing settles the console, so the screen cells a test saves as "before"
    // are the steady main screen.
    DrawMainScreen(m.pc, session.config.ownCall, session.config.ownGrid);
    RealtimePass(m.pc, session);
  }
  // One stuffed key followed by one console pass; extended keys pass 0 as the character and use
  // the scan code.
  void Pass(std::uint8_t ch, std::uint8_t scanCode = 0) {
    m.pc.StuffKey(ch, scanCode);
    RealtimePass(m.pc, session);
  }
  // Queued in the script, so the snapshot is taken by whichever dialog or page reads that key.
  void Snap() { m.script.ExtendedKey(scan::kShiftF1); }
  // The search started by a key (and keys typed ahead of it), QQ3MOON given to the
  // station 2 dialog that comes first, a look at the first page, and Esc.
  void SearchWithQq3Moon(std::initializer_list<std::uint8_t> scanCodes) {
    // Scripted keys are used in order: the call and Enter go to the station 2 dialog, Shift+F1
    // captures the first page, and Esc ends the search.
    m.script.Type("QQ3MOON");
    m.script.Key(kEnter);
    Snap();
    m.script.Key(kEsc);
    // The start key and any keys typed ahead are all stuffed before the single pass, so they are
    // read in order inside that pass.
    for (const std::uint8_t code : scanCodes) m.pc.StuffKey(0, code);
    RealtimePass(m.pc, session);
    // Every scripted key must be used, and exactly one snapshot taken, before the page contents
    // are trusted.
    ASSERT_TRUE(m.script.Finished());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(TextOf(shots[0], 53, 2, 16), "PM95UQ (QQ3MOON)");
    EXPECT_EQ(TextOf(shots[0], 3, 4, 22), "Wed   12   16   0300  ");
  }
  void ChooseStation2(const std::string& call) {
    m.script.Type(call);
    m.script.Key(kEnter);
    // F2 opens the station 2 dialog, which reads the scripted call and Enter.
    Pass(0, scan::kF2);
    ASSERT_TRUE(session.station2.active);
    // A further pass, so the console has handled the new station 2 before the test saves its
    // state.
    RealtimePass(m.pc, session);
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  Session session;
  std::vector<std::string> topics;
  std::vector<platform::TextScreen> shots;
};

TEST_F(SkedSearchRequestsTest, WithoutStation2ATheToneAndTheDialogComeFirstAndEscSearchesNothing) {
  const platform::ScreenBytes before = m.pc.screen.cells;
  m.script.Key(kEsc);  // the station 2 dialog
  // Esc is queued before F4 so the dialog that F4 opens reads it; the first sound must come before
  // that dialog.
  Pass(0, scan::kF4);
  ASSERT_TRUE(m.script.Finished());
  ASSERT_FALSE(m.speaker.Spans().empty());
  EXPECT_EQ(m.speaker.Spans().front(), (SoundSpan{500, 250}));
  EXPECT_FALSE(session.station2.active);
  EXPECT_FALSE(session.flags.skedSearchRequest);
  EXPECT_EQ(m.pc.screen.cells, before);
}

TEST_F(SkedSearchRequestsTest, AStation2ChosenForTheSearchOnlyIsGoneAfterwards) {
  const platform::ScreenBytes before = m.pc.screen.cells;
  // Alt+S starts the search here; with no station 2 set, the search's own dialog makes QQ3MOON
  // active only for that search.
  SearchWithQq3Moon({scan::kAltS});
  EXPECT_FALSE(session.station2.active);
  EXPECT_EQ(m.pc.screen.cells, before);
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{1, 1, 80, 25}));
}

TEST_F(SkedSearchRequestsTest, Station2ChangedInTheSearchComesBackAsItWas) {
  ChooseStation2("QQ2SKY");
  const stations::Station2Selection kept = session.station2;
  const platform::ScreenBytes before = m.pc.screen.cells;
  // F4 starts the search and F2 is read by the search's first step, which changes station 2 to
  // QQ3MOON; afterwards the fixed QQ2SKY must be back.
  SearchWithQq3Moon({scan::kF4, scan::kF2});  // F2 in the search's first step
  EXPECT_EQ(session.station2.fix.call, "QQ2SKY");
  EXPECT_EQ(session.station2.fix, kept.fix);
  EXPECT_TRUE(session.station2.active);
  EXPECT_EQ(m.pc.screen.cells, before);
}

TEST_F(SkedSearchRequestsTest, AltXInTheSearchEndsTheProgram) {
  ChooseStation2("QQ3MOON");
  // Queued before F4 so that the search, not the console, reads Alt+X.
  m.script.ExtendedKey(scan::kAltX);
  Pass(0, scan::kF4);
  EXPECT_TRUE(session.flags.exitRequest);
}

TEST_F(SkedSearchRequestsTest, ABookedLineIsInTheTableTheFileAndTheEditor) {
  ChooseStation2("QQ3MOON");
  // Down, then Enter, books a table line; the second Enter accepts the default, 'E' opens the
  // editor, and the first Esc leaves the editor, which saves.
  m.script.ExtendedKey(scan::kDown);
  m.script.Key(kEnter);
  m.script.Key(kEnter);  // the configured default, 100
  m.script.Key('E');
  Snap();              // in the editor
  m.script.Key(kEsc);  // the editor saves
  m.script.Key(kEsc);
  Pass(0, scan::kF4);
  ASSERT_TRUE(m.script.Finished());
  ASSERT_EQ(session.schedules.SkedCount(), 1);
  EXPECT_EQ(session.schedules.entries[0].station, "QQ3MOON");
  // One CRLF-terminated line per sked, in the file named after the station's own call.
  EXPECT_EQ(folder.Read("QQ1EME.SKD"), "QQ1EME,QQ3MOON,12,16,0300,100,A,,,\r\n");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(topics, std::vector<std::string>{"Sked Editor"});
  EXPECT_NE(TextOf(shots[0], 1, 4, 80).find("QQ3MOON     12  16  0300  100    A"),
            std::string::npos)
      << TextOf(shots[0], 1, 4, 80);
}

TEST_F(SkedSearchRequestsTest, InsChangesTheSearchLimitsAndThePrinterOverTheConsole) {
  const platform::ScreenBytes before = m.pc.screen.cells;
  // Keys for the Ins dialog: after them the limit is `maxNr` 1.5 and the printer is on, while the
  // console screen is left as it was.
  m.script.Key('n');
  m.script.ExtendedKey(scan::kAltP);
  Snap();
  m.script.Key(kEsc);
  Pass(0, scan::kIns);
  ASSERT_TRUE(m.script.Finished());
  EXPECT_EQ(topics, std::vector<std::string>{"INS"});
  EXPECT_EQ(session.searchLimits.maxNr, 1.5L);
  EXPECT_TRUE(session.printer.on);
  EXPECT_EQ(m.pc.screen.cells, before);
  // The search starts with them.
  ChooseStation2("QQ3MOON");
  Snap();
  m.script.Key(kEsc);
  Pass(0, scan::kF4);
  // Row 24 of the search page shows the changed limit, and row 1 shows the printer state.
  EXPECT_NE(TextOf(shots.back(), 1, 24, 80).find("NR<1.5"), std::string::npos);
  EXPECT_NE(TextOf(shots.back(), 59, 1, 22).find("ON"), std::string::npos);
}

// The search's figures are the console's for the same instant: the same operations on
// the same inputs give the same numbers to the last bit.
TEST(SkedSearchFigures, AgreeWithTheTrackingConsoleForTheSameInstant) {
  const engine::StationPosition fn42{engine::DegToRad(42.35L), engine::DegToRad(71.05L)};
  const engine::StationPosition pm95{engine::DegToRad(35.68L), engine::DegToRad(-139.69L)};
  // The limits named `widest`, used so that enough steps fall inside the window for the
  // comparison.
  const skeds::SearchLimits widest{false, 90, 25, 10, 90};
  int compared = 0;
  for (const int band : {144, 432}) {
    // Steps of 5 hours over nine days; hour 53, for example, gives day 18 at 05:40.
    for (int hour = 0; hour < 24 * 9; hour += 5) {
      const engine::UtcClock t{2026,
                               12,
                               static_cast<std::uint16_t>(16 + hour / 24),
                               0,
                               static_cast<std::uint16_t>(hour % 24),
                               40,
                               0,
                               0};
      const skeds::SearchStep step = skeds::EvaluateSearchStep(t, {fn42, pm95}, widest, band);
      // Only instants inside the window have figures to compare; the count at the end checks that
      // the loop was not empty.
      if (!step.inWindow) continue;
      ++compared;
      const PassFigures pass = ComputePass(t, fn42, pm95, band, engine::Sense::kNone);
      EXPECT_EQ(step.instant, pass.instant);
      EXPECT_EQ(step.dayName, pass.dayName);
      EXPECT_EQ(step.station1Moon.azimuth, pass.station1Moon.azimuth);
      EXPECT_EQ(step.station1Moon.elevation, pass.station1Moon.elevation);
      EXPECT_EQ(step.station2Moon.azimuth, pass.station2Moon->azimuth);
      EXPECT_EQ(step.station2Moon.elevation, pass.station2Moon->elevation);
      EXPECT_EQ(step.maxNr, pass.path.polarization.maxNr);
      // `degradation` holds a value for in-window steps and is compared with the sky figure for
      // the step's band.
      EXPECT_EQ(*step.degradation,
                band == 144 ? pass.path.sky.degradation144 : pass.path.sky.degradation432);
      EXPECT_EQ(step.newMoon, pass.path.sunNearMoon);
    }
  }
  EXPECT_GE(compared, 10);
}

}  // namespace
}  // namespace kv::shell
