/*
 * Checks schedules as the real-time pass sees them: an upcoming sked alert on row one, the sked
 * editor's saved file, and the summaries worked out for each sked. Start writes the directory and
 * an optional schedule file, sets the clock and configuration, and loads the schedules and
 * directory index. It then fixes station 1's position, summarises the skeds and draws the main
 * screen, in that order. Pass stuffs an optional key and runs one real-time pass. SkedAlert builds
 * the expected alert sound on a separate machine, to compare with what the session played.
 */
#include "shell/schedules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/numeric.h"
#include "engine/real_to_text.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/system_clock_reading.h"
#include "shell/tracking_pass.h"
#include "skeds/sked_summaries.h"
#include "tests/shell/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
namespace scan = platform::scan;

constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kUpcomingColour = 0x8E;  // yellow on black, blinking

// A station folder with the demo directory, the session started at `at` (UTC, the PC
// clock on UTC) and the schedule file as given.
class SchedulesTest : public ::testing::Test {
 protected:
  // Station 1's radians are set before SummariseSessionSchedules, so the summaries are worked out
  // for that position.
  void Start(const platform::DateTime& at, const std::string& scheduleFile = "") {
    folder.Write("KV3_DIR.DAT", test::SampleDirectory());
    if (!scheduleFile.empty()) folder.Write("QQ1EME.SKD", scheduleFile);
    m.clock.Set(at);
    session.config = ParseConfiguration(test::Configuration(144));
    ResetSession(session);
    session.utc = engine::ReadUtcClock(SystemNow(m.pc), session.clockOffset);
    session.morse = screen::SetMorseTiming(700, 20);
    LoadSessionSchedules(m.pc, session);
    stations::LoadDirectoryIndex(m.pc, session.morse, session.directory.index);
    session.station1.radians = {engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
    SummariseSessionSchedules(m.pc, session);
    DrawMainScreen(m.pc, session.config.ownCall, session.config.ownGrid);
  }
  // 0xFF marks "no key". Pass(0, scan) sends an extended key.
  void Pass(std::uint8_t ch = 0xFF, std::uint8_t scanCode = 0) {
    if (ch != 0xFF) m.pc.StuffKey(ch, scanCode);
    RealtimePass(m.pc, session);
  }
  // The expected alert is "SKED" three times, each followed by two word spaces. Comparing whole
  // span lists checks the pitch, timing and count together.
  std::vector<SoundSpan> SkedAlert() const {
    HeadlessMachine other;
    for (int i = 0; i < 3; ++i) {
      screen::MorseWord(other.pc, session.morse, "SKED");
      screen::MorseWordSpace(other.pc, session.morse);
      screen::MorseWordSpace(other.pc, session.morse);
    }
    return other.speaker.Spans();
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  Session session;
};

TEST_F(SchedulesTest, ASkedFourMinutesAheadLightsRowOneAndSoundsSkedOnce) {
  // The session starts at 20:00 and the sked is at 2004, four minutes ahead. That lights row one
  // in the blinking colour and plays the alert.
  Start({2026, 12, 12, 6, 20, 0, 0, 0}, "QQ1EME,QQ4DX,12,12,2004,144,,,,\r\n");
  Pass();
  EXPECT_EQ(m.Text(1, 1, 24), "QQ4DX : 2004 144        ");
  EXPECT_EQ(m.AttrAt(1, 1), kUpcomingColour);
  EXPECT_EQ(m.speaker.Spans(), SkedAlert());

  m.speaker.Clear();
  Pass();
  EXPECT_TRUE(m.speaker.Spans().empty()) << "once per upcoming sked";
  Pass('H');  // the displayed time leaves the PC's
  Pass();
  // With the displayed time stepped away from the PC clock, the check stops and row one is
  // cleared.
  EXPECT_EQ(m.Text(1, 1, 24), std::string(24, ' '));
}

TEST_F(SchedulesTest, SmallMinuteStepsKeepTheCheckRunning) {
  // A sked at 2007 is seven minutes ahead and not yet shown. Three 'M' steps bring the displayed
  // time to 20:03 while it still counts as live, so the sked at four minutes appears.
  Start({2026, 12, 12, 6, 20, 0, 0, 0}, "QQ1EME,QQ4DX,12,12,2007,144,,,,\r\n");
  Pass();
  EXPECT_EQ(m.Text(1, 1, 5), "     ");
  for (int i = 0; i < 3; ++i) Pass('M');
  Pass();
  EXPECT_TRUE(session.liveClock);
  EXPECT_EQ(m.Text(1, 1, 5), "QQ4DX");
}

TEST_F(SchedulesTest, TheFirstSchedulesTypedWithoutAFileAreCheckedOnceSaved) {
  Start({2026, 12, 12, 6, 20, 0, 0, 0});
  ASSERT_TRUE(session.schedules.noScheduleFile);
  // Fields are tab-separated and CR ends a record. Lower case is saved upper case, with empty
  // trailing fields kept as commas.
  m.script.Type("qq4dx\t12\t12\t2003\t144\r");
  m.script.Key(kEsc);
  RunSkedEditor(m.pc, session);
  EXPECT_EQ(folder.Read("QQ1EME.SKD"), "QQ1EME,QQ4DX,12,12,2003,144,,,,\r\n");
  Pass();
  EXPECT_EQ(m.Text(1, 1, 16), "QQ4DX : 2003 144");
}

TEST_F(SchedulesTest, SchedulesTypedInTheEditorReadBackIdenticallyAfterARestart) {
  Start({2026, 12, 12, 6, 20, 0, 0, 0}, "QQ1EME,QQ9OZ,12,14,2300,1296,,B,OLD,\r\n");
  // Entries come back ordered by date across the year end: 14 Dec, 31 Dec, then 2 Jan. The notes
  // are saved upper case with the comma turned into a semicolon.
  m.script.Type("qq2sky\t01\t02\t0930\t432\tA\t\t40 min, cw\r");
  m.script.Type("QQ4DX\t12\t31\t2359\t144\r");
  m.script.Key(kEsc);
  RunSkedEditor(m.pc, session);
  const std::vector<skeds::SkedRecord> typed = session.schedules.entries;

  Session restarted;
  restarted.config = session.config;
  restarted.utc = session.utc;
  LoadSessionSchedules(m.pc, restarted);
  ASSERT_EQ(restarted.schedules.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    const skeds::SkedRecord& a = typed[i];
    const skeds::SkedRecord& b = restarted.schedules.entries[i];
    EXPECT_EQ(
        std::vector<std::string>({a.station, a.mo, a.day, a.time, a.freq, a.pa, a.pb, a.notes}),
        std::vector<std::string>({b.station, b.mo, b.day, b.time, b.freq, b.pa, b.pb, b.notes}));
    EXPECT_EQ(a.key, b.key);
  }
  EXPECT_EQ(typed[0].station, "QQ9OZ");
  EXPECT_EQ(typed[1].station, "QQ4DX");
  EXPECT_EQ(typed[2].station, "QQ2SKY") << "January after December, in the next year";
  EXPECT_EQ(typed[2].notes, "40 MIN; CW");
}

TEST_F(SchedulesTest, SummariesMatchTheMainScreensFiguresForTheSameInstantAndStations) {
  Start({2026, 12, 12, 6, 20, 0, 0, 0},
        "QQ1EME,QQ4DX,12,12,2130,144,,,,\r\nQQ1EME,QQ4DX,12,13,0300,144,,,,\r\n");
  // Station 2 as the F2 dialog takes it from the directory.
  m.script.Type("QQ4DX\r");
  Pass(0, scan::kF2);
  ASSERT_TRUE(session.station2.active);

  // Each sked is recomputed at its own time, 21:30 on the 12th and 03:00 on the 13th, and must
  // match what the session stored.
  for (const auto& [sked, utc] : {std::pair{0, engine::UtcClock{2026, 12, 12, 6, 21, 30, 0, 0}},
                                  std::pair{1, engine::UtcClock{2026, 12, 13, 0, 3, 0, 0, 0}}}) {
    const PassFigures f = ComputePass(utc, session.station1.radians, session.station2.fix.radians,
                                      144, engine::Sense::kNone);
    const skeds::SkedRecord& entry = session.schedules.entries[sked];
    EXPECT_EQ(entry.summary,
              skeds::SkedSummaryText(f.station1Moon, *f.station2Moon,
                                     f.path.polarization.offset.degrees, f.path.polarization.maxNr))
        << "sked " << sked;
    EXPECT_EQ(entry.dgrd, engine::RealToText(f.path.sky.degradation144, 0, 1));
  }
}

TEST_F(SchedulesTest, MoreThanNinetyNineLinesAtStartUpAreKeptThroughTheEditor) {
  std::string file;
  for (int i = 0; i < 150; ++i) file += "QQ1EME,S" + std::to_string(i) + ",12,20,,,,,,\r\n";
  // Queued before Start because the message appears while the schedule file loads.
  m.script.Key(kEsc);  // the overflow message
  Start({2026, 12, 12, 6, 20, 0, 0, 0}, file);
  EXPECT_EQ(session.schedules.SkedCount(), 99);
  m.script.Key(kEsc);
  RunSkedEditor(m.pc, session);
  // The editor saves all 150 lines unchanged, including the 51 beyond the 99 that were counted.
  EXPECT_EQ(folder.Read("QQ1EME.SKD"), file);
}

}  // namespace
}  // namespace kv::shell
