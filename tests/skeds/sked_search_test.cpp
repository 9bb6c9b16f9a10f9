/*
 * Tests the sked search screen by running SkedSearch on a headless machine with scripted keys,
 * keys stuffed ahead and a fake mouse, then checking the screen, printer output, speaker spans,
 * the schedule table and the QQ1EME.SKD file. The fixture builds one search between two fixed
 * stations with fixed limits and clock. Its help hook copies the screen into shots whenever
 * Shift+F1 is read, so each Snap records what stood on screen at that point in the input. Each
 * test queues all its input before Run, which then demands that the whole script was consumed.
 * Result rows are compared against kFirstPage, the expected first forward page.
 */
#include "skeds/sked_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day_count.h"
#include "engine/numeric.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "screen/text_helpers.h"
#include "skeds/schedule_file.h"
#include "skeds/sked_search_screen.h"
#include "tests/support/fake_mouse.h"
#include "tests/support/temp_folder.h"

namespace kv::skeds {
namespace {

using platform::TextScreen;
using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
namespace scan = platform::scan;

constexpr std::uint8_t kEsc = 27, kEnter = 13;
constexpr std::uint8_t kResultColour = 0x0E;  // yellow on black
constexpr std::uint8_t kBorderColour = 0x71;  // blue on light grey
constexpr std::uint8_t kMarkerColour = 0x4F;  // white on red

// Reads `length` characters of one screen row from `column` on, with columns counted from 1 as the
// 80-column reads show; a length of 0 gives "".
std::string TextOf(const TextScreen& screen, int column, int row, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(screen.Char(c, row));
  return text;
}

// A result row of a screen (1-20), the 76 columns of the results window.
std::string ResultRow(const TextScreen& screen, int row) {
  // Result row r lies on screen row 3 + r, so row 1 is screen row 4 and row 20 is screen row 23.
  return TextOf(screen, 3, 3 + row, 76);
}

// Only trailing spaces go, so a blank result row compares equal to "" while the leading spaces of
// a line stay.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

stations::StationFix Fix(const std::string& call, const std::string& grid, engine::Real latitude,
                         engine::Real westLongitude) {
  stations::StationFix fix;
  fix.call = call;
  fix.grid = grid;
  fix.radians = {engine::DegToRad(latitude), engine::DegToRad(westLongitude)};
  return fix;
}

// The search from QQ1EME at FN42 to QQ3MOON of the directory, on 16 December 2026 from
// 02:50 UTC, with the sample configuration's limits (whole week, station 1 below 10
// degrees, Max NR 1 dB, Dgrd 3 dB). Shift+F1 and Alt+H take snapshots of the screen as the
// operator sees it then.
class SkedSearchTest : public ::testing::Test {
 protected:
  // The machine's clock and `now` are separate values; the search takes its start from
  // displayedNow, which returns `now`.
  SkedSearchTest() : m({2026, 12, 15, 2, 21, 50, 0, 0}) {
    station2.fix = Fix("QQ3MOON", "PM95UQ", 35.68L, -139.69L);
    station2.active = station2.fromDirectory = true;
    setup.ownCall = "QQ1EME";
    setup.bandMhz = 144;
    setup.pageLength = 60;
    setup.defaultFrequency = "100";
    setup.defaults = limits;
    setup.alerts = {true, morse};
    setup.cursor = {6, 7};
    // The lambda reads `now` when it is called, not when it is set, so the New Moon fixture's
    // later assignment to `now` still takes effect.
    setup.displayedNow = [this] { return now; };
    // The '#' written after the copy lets later snapshots show whether the search redrew its page
    // once help returned.
    setup.help.topic = [this](std::string_view topic) {
      topics.emplace_back(topic);
      shots.push_back(m.pc.screen);
      m.pc.screen.Char(40, 12) = '#';  // the help covers the search
    };
    setup.help.keyPage = [this](int page) {
      pages.push_back(page);
      shots.push_back(m.pc.screen);
    };
    // F2 runs this hook; it counts the dialogs and replaces the search's station 2 with
    // nextStation2.
    setup.chooseStation2 = [this] {
      ++station2Dialogs;
      station2 = nextStation2;
    };
    setup.runProgramKey = [this](int key) { programKeys.push_back(key); };
    // With a schedule file present, booked schedules are noted on the result lines;
    // WithoutAScheduleFileNoLineIsNoted turns this off.
    table.noScheduleFile = false;
  }

  // The snapshot is taken only when the search actually reads this key, so its place in the queue
  // decides which screen is recorded.
  void Snap() { m.script.ExtendedKey(scan::kShiftF1); }
  // A schedule in the table, keyed for the month of the search.
  void Booked(const std::string& station, const std::string& mo, const std::string& day,
              const std::string& time, const std::string& notes = "") {
    // The keys come from now.year and now.month, so a subclass must set `now` before Booked runs;
    // the New Moon fixture does this in its constructor.
    SkedRecord& sked = table.EntryLine();
    sked = SkedRecord{};
    sked.station = station;
    sked.mo = mo;
    sked.day = day;
    sked.time = time;
    sked.freq = "1296";
    sked.notes = notes;
    AddEntryLine(table);
    ComputeSkedKeys(table, now.year, now.month);
  }
  // Queues the same extended scan code `times` times, for example three PgDn presses to reach the
  // fourth page.
  void Extended(std::uint8_t code, int times = 1) {
    for (int i = 0; i < times; ++i) m.script.ExtendedKey(code);
  }
  // If the search ended before reading every queued key, the Finished check fails the test.
  SkedSearchEnd Run() {
    const SkedSearchEnd end =
        SkedSearch(m.pc, {limits, station1, station2, table, printer, page}, setup);
    EXPECT_TRUE(m.script.Finished());
    return end;
  }
  const TextScreen& Shot(std::size_t i) const { return shots.at(i); }
  std::string Row(std::size_t shot, int row) const { return Trimmed(ResultRow(Shot(shot), row)); }
  // Plays the word on a fresh machine with the same timing, so its spans can be compared exactly
  // with what the search sounded.
  std::vector<SoundSpan> MorseSpans(std::string_view word) const {
    HeadlessMachine other;
    screen::MorseWord(other.pc, morse, word);
    return other.speaker.Spans();
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  // The same timing goes into setup.alerts and into MorseSpans, so the expected and the played
  // sounds can match span for span.
  screen::MorseTiming morse{40, 900};
  engine::UtcClock now{2026, 12, 16, 3, 2, 50, 17, 0};
  // The fields are the weekends-only flag, the station 1 elevation limit, Max NR, Dgrd and the
  // station 2 elevation limit, as the limits line "NR<1.0  Dgrd<3.0  1el<10  2el<90" shows.
  SearchLimits limits{false, 10, 1, 3, 90};
  stations::StationFix station1 = Fix("QQ1EME", "FN42", 42.35L, 71.05L);
  stations::Station2Selection station2;
  stations::Station2Selection nextStation2;
  ScheduleTable table;
  PrinterSwitch printer;
  screen::PrinterPage page;
  SkedSearchSetup setup;
  std::vector<std::string> topics;
  std::vector<int> pages;
  std::vector<int> programKeys;
  std::vector<TextScreen> shots;
  int station2Dialogs = 0;
};

// There are 20 rows, one per result row. Empty strings are the gaps between windows, and steps
// inside a window are 10 minutes apart. The columns are weekday, month, day, time, Max NR, Dgrd,
// then azimuth and elevation at station 1 and at station 2.
const std::vector<std::string> kFirstPage = {
    "Wed   12   16   0300   0.4 dB   3.0 dB   256  4   104  9",
    "Wed   12   16   0310   0.4 dB   3.0 dB   258  3   106 11",
    "Wed   12   16   0320   0.4 dB   3.0 dB   259  1   108 13",
    "",
    "Thu   12   17   0340   0.5 dB   2.7 dB   260  9    99 12",
    "Thu   12   17   0350   0.5 dB   2.7 dB   262  7   101 14",
    "Thu   12   17   0400   0.5 dB   2.7 dB   264  5   102 16",
    "Thu   12   17   0410   0.5 dB   2.7 dB   265  3   104 18",
    "Thu   12   17   0420   0.4 dB   2.7 dB   267  2   106 20",
    "Thu   12   17   0430   0.4 dB   2.7 dB   269  0   107 22",
    "",
    "Fri   12   18   0450   0.8 dB   2.6 dB   269  8    98 21",
    "Fri   12   18   0500   0.7 dB   2.6 dB   271  6   100 23",
    "Fri   12   18   0510   0.7 dB   2.6 dB   273  5   101 25",
    "Fri   12   18   0520   0.6 dB   2.6 dB   274  3   103 27",
    "Fri   12   18   0530   0.5 dB   2.7 dB   276  1   105 29",
    "",
    "Sat   12   19   0610   1.0 dB   2.8 dB   279  6    98 31",
    "Sat   12   19   0620   0.9 dB   2.8 dB   281  4    99 33",
    "Sat   12   19   0630   0.8 dB   2.8 dB   283  3   101 35",
};

TEST_F(SkedSearchTest, AForwardPageFromTheNextHalfHourAsTheOperatorSeesIt) {
  // Shift+F1 is read at the first page prompt, so Shot(0) shows the full first page with the help
  // topic "F4".
  Snap();
  m.script.Key(kEsc);
  EXPECT_EQ(Run(), SkedSearchEnd::kBackToTracking);
  ASSERT_EQ(topics, std::vector<std::string>{"F4"});
  const TextScreen& s = Shot(0);
  for (int row = 1; row <= kResultRows; ++row) {
    EXPECT_EQ(Row(0, row), kFirstPage[static_cast<std::size_t>(row - 1)]) << "row " << row;
    EXPECT_EQ(s.Attr(3, 3 + row), kResultColour) << "row " << row;
  }
  // The indicator covers the title's first letters.
  EXPECT_EQ(TextOf(s, 31, 1, 25), "A  ver  3.06  SKED SEARCH");
  // The AUTOSKED banner is up because station 2 comes from the directory;
  // WithoutADirectoryStationThereIsNoAutosked shows the blank case.
  EXPECT_EQ(TextOf(s, 2, 1, 29), "     AUTOSKED is ACTIVE      ");
  EXPECT_EQ(s.Attr(2, 1), 0x1F);
  EXPECT_EQ(TextOf(s, 59, 1, 22), " Printer is OFF       ");
  EXPECT_EQ(TextOf(s, 45, 2, 4), "FN42");
  EXPECT_EQ(TextOf(s, 53, 2, 16), "PM95UQ (QQ3MOON)");
  EXPECT_EQ(TextOf(s, 2, 3, 58),
            "\xB3WkDy\xB3 Mo \xB3"
            "Day \xB3 Time \xB3 Max NR \xB3  Dgrd  \xB3 AZ  EL \xB3 AZ EL \xB3");
  EXPECT_EQ(Trimmed(TextOf(s, 1, 24, 80)),
            "  Whole Wk \x11Srch Specs\x10  NR<1.0  Dgrd<3.0  1el<10\xF8  2el<90\xF8    Use "
            "Defaults");
  EXPECT_EQ(Trimmed(TextOf(s, 1, 25, 80)),
            "  End(REALTIME track)   PgDn   PgUp   Home(Redo from start date)      Editor");
  EXPECT_EQ(s.Attr(3, 24), 0x74);  // a key letter
  EXPECT_EQ(s.Attr(4, 24), kBorderColour);
  EXPECT_EQ(s.Attr(1, 10), kBorderColour);
  EXPECT_EQ(s.Attr(80, 10), kBorderColour);
  // The last digits of Max NR and Dgrd stand in columns 26 and 35 of the line.
  EXPECT_EQ(s.Char(3 + 25, 4), '4');
  EXPECT_EQ(s.Char(3 + 34, 4), '0');
}

TEST_F(SkedSearchTest, TheProgressBoxShowsWhileSteppingAndTheScreenIsGivenBack) {
  // The window and cursor shape set here must be back in place after the search (checked at the
  // end).
  m.pc.console.Window(5, 5, 20, 20);
  m.pc.screen.cursorShape = {6, 7};
  // Keys typed ahead are seen one a step: Shift+F1 in the second step, while searching.
  m.pc.StuffKey('n', 0);
  m.pc.StuffKey(0, scan::kShiftF1);
  m.script.Key(kEsc);
  Run();
  ASSERT_EQ(shots.size(), 1u);
  // Shift+F1 arrives during the second step, so the progress box is still drawn over the title's
  // start and only row 1 has been written.
  EXPECT_EQ(TextOf(Shot(0), 1, 1, 21), " Searching Forward   ");
  EXPECT_EQ(TextOf(Shot(0), 1, 2, 21), " At: 12   16         ");
  EXPECT_EQ(Shot(0).Attr(1, 1), 0x5F);
  EXPECT_EQ(Row(0, 1), kFirstPage[0]);
  EXPECT_EQ(Row(0, 2), "");
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{5, 5, 20, 20}));
  EXPECT_EQ(m.pc.screen.cursorShape, (platform::CursorShape{6, 7}));
}

TEST_F(SkedSearchTest, BackwardPagesFillFromTheBottomAndPgDnReturnsToThePageStart) {
  // PgUp runs backward from the page's start. Snap then shows that page, PgDn goes forward again,
  // and the second Snap shows the result.
  Extended(scan::kPgUp);
  Snap();
  Extended(scan::kPgDn);
  Snap();
  m.script.Key(kEsc);
  Run();
  // Back from the page's start (its second line): the first line again at the bottom.
  EXPECT_EQ(Row(0, 20), kFirstPage[0]);
  EXPECT_EQ(Row(0, 19), "Wed   12   16   0250   0.4 dB   3.0 dB   254  6   103  7");
  EXPECT_EQ(Row(0, 18), "Wed   12   16   0240   0.4 dB   3.0 dB   253  8   102  5");
  EXPECT_EQ(TextOf(Shot(0), 1, 1, 0), "");
  // Forward again from the backward page's start.
  EXPECT_EQ(Row(1, 1), kFirstPage[0]);
  EXPECT_EQ(Row(1, 2), kFirstPage[1]);
}

TEST_F(SkedSearchTest, AWindowClosingOnTheTwentiethLineOpensTheNextPageWithItsGap) {
  // Three PgDn presses reach the fourth page, whose window ends on row 19. Its gap takes row 20,
  // and the next page opens with a gap on row 1.
  Extended(scan::kPgDn, 3);
  Snap();
  Extended(scan::kPgDn);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(Row(0, 19), "Fri   01   22   1210   0.9 dB   0.8 dB   297  0   100 50");
  EXPECT_EQ(Row(0, 20), "");
  EXPECT_EQ(Row(1, 1), "");
  EXPECT_EQ(Row(1, 2), "Sat   01   23   1230   0.9 dB   0.3 dB   287  2   100 40");
}

TEST_F(SkedSearchTest, StepsAreThirtyMinutesOnlyAboveTwentyDegreesAtBothEnds) {
  struct Case {
    engine::Real elevation1;
    engine::Real elevation2;
    int minutes;
  };
  // Limits of 20 and 20 keep 10-minute steps, 22.5 and 22.5 give 30, and 22.5 with 20 stays at 10.
  // The step widens only when both elevation limits lie strictly above 20.
  for (const Case c : {Case{20, 20, 10}, Case{22.5L, 22.5L, 30}, Case{22.5L, 20, 10}}) {
    HeadlessMachine local(m.clock.Now());
    SearchLimits wide{false, c.elevation1, 25, 10, c.elevation2};
    std::vector<TextScreen> seen;
    // A copy of setup with its own help hook lets each case snapshot its own local machine without
    // touching the fixture's shots.
    SkedSearchSetup s = setup;
    s.help.topic = [&](std::string_view) { seen.push_back(local.pc.screen); };
    local.script.ExtendedKey(scan::kShiftF1);
    local.script.Key(kEsc);
    SkedSearch(local.pc, {wide, station1, station2, table, printer, page}, s);
    ASSERT_EQ(seen.size(), 1u);
    // Two result lines in a row lie one step apart.
    const auto minuteOf = [&](int row) {
      const std::string time = TextOf(seen[0], 19, 3 + row, 4);
      // The time field is read as HHMM at column 19, so "0310" becomes 3 * 60 + 10 = 190 minutes.
      return std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(2));
    };
    // Finds the first two adjacent non-empty rows, which skips the gaps between windows, so their
    // difference is one step.
    int row = 1;
    while (row < kResultRows && (Trimmed(ResultRow(seen[0], row)).empty() ||
                                 Trimmed(ResultRow(seen[0], row + 1)).empty())) {
      ++row;
    }
    ASSERT_LT(row, kResultRows);
    EXPECT_EQ(minuteOf(row + 1) - minuteOf(row), c.minutes) << c.elevation1 << " " << c.elevation2;
  }
}

TEST_F(SkedSearchTest, WeekendModeListsSaturdaysAndSundaysOnly) {
  limits.weekendsOnly = true;
  Snap();
  m.script.Key(kEsc);
  Run();
  // The first weekend line equals kFirstPage[17]: the Wednesday to Friday windows are skipped
  // without being listed.
  EXPECT_EQ(Row(0, 1), "Sat   12   19   0610   1.0 dB   2.8 dB   279  6    98 31");
  for (int row = 1; row <= kResultRows; ++row) {
    const std::string line = Row(0, row);
    if (!line.empty()) {
      EXPECT_TRUE(line.starts_with("Sat") || line.starts_with("Sun")) << line;
    }
  }
  EXPECT_NE(TextOf(Shot(0), 1, 24, 80).find("Weekends"), std::string::npos);
}

TEST_F(SkedSearchTest, OnOtherBandsTheSearchStepsButWritesNoResultLines) {
  // At 1296 MHz the search still steps and reaches its page prompt, but it fills no rows, and
  // keyPage is never called.
  setup.bandMhz = 1296;
  Snap();
  m.script.Key(kEsc);
  Run();
  for (int row = 1; row <= kResultRows; ++row) EXPECT_EQ(Row(0, row), "") << row;
  EXPECT_EQ(pages.size(), 0u);
  EXPECT_NE(TextOf(Shot(0), 25, 25, 4), "    ");  // the page prompt is up
}

TEST_F(SkedSearchTest, BookedSchedulesAreNotedAndTheMarkerSkipsThem) {
  // Books a schedule for QQ4DX at 0318 on 16 December, with notes that count toward the stars on
  // the noted line.
  Booked("QQ4DX", "12", "16", "0318", "40 MINUTES");
  Extended(scan::kDown, 3);
  Snap();
  Extended(scan::kUp);
  Snap();
  m.script.Key(kEsc);
  Run();
  // The 0310 step holds 0310 to 0318; "40 MINUTES" earns two stars, one within 17 columns.
  EXPECT_EQ(Row(0, 2), kFirstPage[1] + "  QQ4DX      0318 *");
  EXPECT_EQ(Row(0, 3), kFirstPage[2]);
  // Down from none: row 1, then past the noted row 2 to 3, past the gap to 5.
  EXPECT_EQ(Shot(0).Attr(76, 3 + 5), kMarkerColour);
  EXPECT_EQ(Shot(0).Attr(75, 3 + 5), kResultColour);
  EXPECT_EQ(Shot(0).Attr(76, 3 + 3), kResultColour);
  EXPECT_EQ(Shot(1).Attr(76, 3 + 3), kMarkerColour);
  EXPECT_EQ(Shot(1).Attr(76, 3 + 5), kResultColour);
}

TEST_F(SkedSearchTest, WithoutAScheduleFileNoLineIsNoted) {
  Booked("QQ4DX", "12", "16", "0300");
  // The same booking is present, but with noScheduleFile set, row 1 is left un-noted.
  table.noScheduleFile = true;
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(Row(0, 1), kFirstPage[0]);
}

// New Moon in March 2027, with limits that let the window open near it.
class SkedSearchNewMoonTest : public SkedSearchTest {
 protected:
  SkedSearchNewMoonTest() {
    limits = {false, 30, 3, 5, 90};
    now = {2027, 3, 7, 0, 20, 40, 0, 0};
  }
};

TEST_F(SkedSearchNewMoonTest, NewMoonLinesCarryNmWhereTheNoteWouldStandAndAreNotMarked) {
  // Two Down presses are meant to step over the NM lines and land on a line without NM.
  Extended(scan::kDown, 2);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(Row(0, 1), "Sun   03   07   2100   0.4 dB   3.0 dB   250 11    99  2  NM");
  EXPECT_EQ(Row(0, 2), "Sun   03   07   2130   0.4 dB   3.0 dB   255  6   103  8  NM");
  // The NM lines are passed over: the marker is on the first line without them.
  int marked = 0;
  for (int row = 1; row <= kResultRows; ++row) {
    if (Shot(0).Attr(76, 3 + row) == kMarkerColour) marked = row;
  }
  ASSERT_NE(marked, 0);
  EXPECT_EQ(Row(0, marked).find("NM"), std::string::npos);
  EXPECT_EQ(Row(0, marked - 1).find("NM"), std::string::npos);
}

TEST_F(SkedSearchNewMoonTest, AfterTheEditorEveryNoteIsWorkedOutAgainBesideNm) {
  // The editor hook, run by 'e', books QQ2SKY at the first NM line's time and leaves '#' on
  // screen. The search must then redraw and work out every note again.
  setup.openEditor = [this] {
    Booked("QQ2SKY", "03", "07", "2100", "1 HOUR");
    m.pc.screen.Char(40, 12) = '#';  // the editor's screen, given back by the editor
  };
  m.script.Key('e');
  Snap();
  m.script.Key(kEsc);
  Run();
  // Cut at the results window's edge.
  EXPECT_EQ(Row(0, 1),
            "Sun   03   07   2100   0.4 dB   3.0 dB   250 11    99  2  NMQQ2SKY     2100");
  EXPECT_EQ(Row(0, 2), "Sun   03   07   2130   0.4 dB   3.0 dB   255  6   103  8  NM");
}

TEST_F(SkedSearchTest, AutoskedBooksTheMarkedLineIntoTheTableAndTheFile) {
  // Two Down presses put the marker on row 2 (0310). Enter opens the frequency prompt, and the
  // frequency entry is limited to four characters.
  Extended(scan::kDown, 2);
  m.script.Key(kEnter);
  m.script.Type("1296");
  m.script.Key('7');  // cut to four characters
  m.script.Key(kEnter);
  Snap();
  m.script.Key(kEnter);  // the line has its schedule now: nothing more is booked
  m.script.Key(kEsc);
  Run();
  ASSERT_EQ(table.SkedCount(), 1);
  const SkedRecord& sked = table.entries[0];
  EXPECT_EQ(sked.station, "QQ3MOON");
  EXPECT_EQ(sked.mo, "12");
  EXPECT_EQ(sked.day, "16");
  EXPECT_EQ(sked.time, "0310");
  EXPECT_EQ(sked.freq, "1296");
  EXPECT_EQ(sked.pa, "A");
  EXPECT_TRUE(table.summariesStale);
  // The key is the day number of 16 December 2026 plus the day fraction for 03:10, so the booked
  // entry sorts like the result line.
  EXPECT_EQ(sked.key, engine::DayNumber(2026, 12, 16) + engine::DayFraction(3, 10, 0));
  EXPECT_EQ(folder.Read("QQ1EME.SKD"), "QQ1EME,QQ3MOON,12,16,0310,1296,A,,,\r\n");
  // The note is written into the marked result row at column 61, in the marker colour.
  EXPECT_EQ(TextOf(Shot(0), 61, 5, 15), "QQ3MOON    0310");
  EXPECT_EQ(Shot(0).Attr(61, 5), kMarkerColour);
  EXPECT_EQ(Shot(0).Attr(72, 5), kMarkerColour);
}

TEST_F(SkedSearchTest, TheFrequencyPromptOffersTheDefaultAndEscBooksNothing) {
  // Down marks row 1 (0300). The first Enter and Esc cancel at the prompt; the second Enter with
  // an empty answer books the default frequency "100".
  Extended(scan::kDown);
  m.script.Key(kEnter);
  m.script.Key(kEsc);  // at the prompt: cancelled
  m.script.Key(kEnter);
  m.script.Key(kEnter);  // an empty answer: the default
  m.script.Key(kEsc);
  // The help hook is emptied because no snapshot is taken in this test.
  setup.help.topic = {};
  Run();
  EXPECT_EQ(folder.Read("QQ1EME.SKD"), "QQ1EME,QQ3MOON,12,16,0300,100,A,,,\r\n");
  EXPECT_EQ(table.SkedCount(), 1);
}

TEST_F(SkedSearchTest, TheFrequencyPromptIsAFramedWindowOverTheMarkedLine) {
  Extended(scan::kDown, 3);  // row 3, screen row 6
  m.script.Key(kEnter);
  m.script.Type("43");
  Snap();
  m.script.Key(kEsc);
  Snap();
  m.script.Key(kEsc);
  Run();
  const TextScreen& s = Shot(0);
  // The frame spans columns 28 to 51, rows 5 to 7, so it covers screen row 6 of marked result row
  // 3.
  EXPECT_EQ(TextOf(s, 28, 5, 24),
            "\xDA\xC4\xC4\xC4\xC4\xC4 Frequency \xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(TextOf(s, 28, 6, 24), "\xB3(default is 100) 43   \xB3");
  EXPECT_EQ(TextOf(s, 28, 7, 1), "\xC0");
  EXPECT_EQ(s.Attr(30, 6), 0x71);
  // The cursor stands after the typed "43", at column 48 inside the frame.
  EXPECT_EQ(s.cursorColumn, 48);
  EXPECT_EQ(s.cursorRow, 6);
  // Cancelled: the lines as they were, nothing booked.
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(Row(1, row), kFirstPage[row - 1]) << row;
  EXPECT_FALSE(folder.Exists("QQ1EME.SKD"));
  EXPECT_EQ(table.SkedCount(), 0);
}

TEST_F(SkedSearchTest, ThePointerMovesTheMarkerAndALeftClickBooks) {
  using Click = screen::MouseReading::Click;
  // The mouse hooks replace key input for the marker. Each queued action takes effect as the
  // script advances 100 time units, and the limits the search sets are recorded in mouse.limits.
  testing::FakeMouse mouse;
  setup.mouse = mouse.Hooks(m.pc);
  mouse.actions = {{100, 40, 5, Click::kNone},    // down: row 1
                   {200, 40, 9, Click::kNone},    // down: row 2
                   {300, 40, 12, Click::kNone},   // down: row 3
                   {400, 40, 10, Click::kNone},   // up: row 2
                   {500, 40, 10, Click::kLeft}};  // book row 2
  for (int i = 0; i < 5; ++i) m.script.Advance(100);
  m.script.Key(kEnter);  // the default frequency
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(folder.Read("QQ1EME.SKD"), "QQ1EME,QQ3MOON,12,16,0310,100,A,,,\r\n");
  EXPECT_EQ(Shot(0).Attr(76, 3 + 2), kMarkerColour);
  EXPECT_EQ(Shot(0).Attr(76, 3 + 3), kResultColour);
  ASSERT_GE(mouse.limits.size(), 2u);
  // The pointer is limited first to the whole 80 by 25 screen and then to rows 2 to 20, and it
  // ends hidden.
  EXPECT_EQ(mouse.limits[0], (platform::WindowRect{1, 1, 80, 25}));
  EXPECT_EQ(mouse.limits[1], (platform::WindowRect{1, 2, 80, 20}));
  EXPECT_FALSE(mouse.pointerShown);
}

TEST_F(SkedSearchTest, AFullTableSoundsSofAndBooksNothing) {
  // Fills the table to kMaxSkeds, so the Enter on a marked line can add nothing more.
  for (int i = 0; i < kMaxSkeds; ++i) {
    table.EntryLine().station = "QQ" + std::to_string(i);
    table.EntryLine().time = "0000";
    AddEntryLine(table);
  }
  Extended(scan::kDown);
  m.script.Key(kEnter);
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(table.SkedCount(), kMaxSkeds);
  EXPECT_FALSE(folder.Exists("QQ1EME.SKD"));
  // The refusal is heard as the Morse word "SOF" and nothing else.
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("SOF"));
}

TEST_F(SkedSearchTest, WithoutADirectoryStationThereIsNoAutosked) {
  // A station 2 from a grid, not from the directory, disables the booking: no banner, no marker,
  // and Enter books nothing.
  station2.fromDirectory = false;
  station2.fix.call = "Grid:";
  Extended(scan::kDown);
  m.script.Key(kEnter);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(TextOf(Shot(0), 2, 1, 23), std::string(23, ' '));
  EXPECT_EQ(Trimmed(TextOf(Shot(0), 53, 2, 20)), "PM95UQ");
  EXPECT_NE(Shot(0).Attr(76, 4), kMarkerColour);
  EXPECT_EQ(table.SkedCount(), 0);
}

TEST_F(SkedSearchTest, LimitKeysChangeTheLimitsLineAndUseDefaultsRestoresThem) {
  // 'n' raises NR to 1.5, '1' raises the station 1 limit to 13, and 'W' switches to weekends; 'u'
  // restores the defaults.
  m.script.Key('n');
  m.script.Key('1');
  m.script.Key('W');
  Snap();
  m.script.Key('u');
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_NE(TextOf(Shot(0), 1, 24, 80).find("Weekends"), std::string::npos);
  EXPECT_NE(TextOf(Shot(0), 1, 24, 80).find("NR<1.5"), std::string::npos);
  EXPECT_NE(TextOf(Shot(0), 1, 24, 80).find("1el<13"), std::string::npos);
  EXPECT_NE(TextOf(Shot(1), 1, 24, 80).find("Whole Wk"), std::string::npos);
  EXPECT_NE(TextOf(Shot(1), 1, 24, 80).find("NR<1.0"), std::string::npos);
  // The fixture's limits keep Max NR 1 after the keys.
  EXPECT_EQ(limits.maxNr, 1);
}

TEST_F(SkedSearchTest, SpaceHoldsTheSearchUntilSpaceAndTheKeysStillWork) {
  // A space stuffed ahead pauses the first step. The 'n' is still taken while paused, and the
  // second space resumes the search.
  m.pc.StuffKey(' ', 0);
  m.script.Key('n');  // taken while paused
  Snap();
  m.script.Key(' ');
  Snap();
  m.script.Key(kEsc);
  Run();
  // Paused on the first step: nothing written yet, the limit changed already.
  EXPECT_EQ(Row(0, 1), "");
  EXPECT_NE(TextOf(Shot(0), 1, 24, 80).find("NR<1.5"), std::string::npos);
  EXPECT_EQ(Row(1, 1), kFirstPage[0]);
}

TEST_F(SkedSearchTest, EndingKeys) {
  struct Case {
    std::uint8_t ch;
    std::uint8_t code;
    SkedSearchEnd end;
  };
  // Esc and End return to tracking, and Alt+X ends the program. Each is tried both at the page
  // prompt and typed ahead during the first step.
  for (const Case c : {Case{kEsc, 0, SkedSearchEnd::kBackToTracking},
                       Case{0, scan::kEnd, SkedSearchEnd::kBackToTracking},
                       Case{0, scan::kAltX, SkedSearchEnd::kEndProgram}}) {
    HeadlessMachine local(m.clock.Now());
    local.script.Key(c.ch, c.code);
    EXPECT_EQ(SkedSearch(local.pc, {limits, station1, station2, table, printer, page}, setup),
              c.end);
    // While searching, too: a key typed ahead ends the search with its first step.
    HeadlessMachine early(m.clock.Now());
    early.pc.StuffKey(c.ch, c.code);
    EXPECT_EQ(SkedSearch(early.pc, {limits, station1, station2, table, printer, page}, setup),
              c.end);
    // A key typed ahead ends the search right after the first step, so only row 1 is written.
    EXPECT_EQ(Trimmed(ResultRow(early.pc.screen, 1)), kFirstPage[0]);
    EXPECT_EQ(Trimmed(ResultRow(early.pc.screen, 2)), "");
  }
}

TEST_F(SkedSearchTest, HomeStartsAgainFromTheDisplayedTime) {
  Extended(scan::kPgDn);
  Extended(scan::kHome);
  Snap();
  m.script.Key(kEsc);
  // Each call returns `now` as it was before the update. The first call starts the search as
  // usual, and the call made for Home gets the later time.
  setup.displayedNow = [this] {
    const engine::UtcClock shown = now;
    now = {2026, 12, 17, 4, 3, 47, 0, 0};  // 03:47: on from 04:00
    return shown;
  };
  Run();
  EXPECT_EQ(Row(0, 1), "Thu   12   17   0400   0.5 dB   2.7 dB   264  5   102 16");
}

TEST_F(SkedSearchTest, HelpKeysAndProgramKeysAtThePagePrompt) {
  // Alt+H goes to keyPage and the Alt and Ctrl function keys go to runProgramKey. Snap then shows
  // that the page survives them.
  Extended(scan::kAltH);
  Extended(scan::kAltF1 + 2);
  Extended(scan::kCtrlF1 + 1);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(pages, std::vector<int>{2});
  EXPECT_EQ(programKeys, (std::vector<int>{3, 12}));
  EXPECT_EQ(topics, std::vector<std::string>{"F4"});
  EXPECT_EQ(Row(1, 1), kFirstPage[0]);  // the page is still there afterwards
}

TEST_F(SkedSearchTest, F2ChoosesANewStation2AndStartsThePageAgain) {
  nextStation2.fix = Fix("QQ6ALOHA", "BL11BH", 21.31L, 157.86L);
  nextStation2.active = nextStation2.fromDirectory = true;
  Extended(scan::kF2);
  Snap();
  Extended(scan::kF2);  // Esc in the dialog: the search keeps QQ6ALOHA
  Snap();
  m.script.Key(kEsc);
  nextStation2 = {};
  setup.chooseStation2 = [this] {
    ++station2Dialogs;
    // The first dialog picks QQ6ALOHA. The second clears `active`, which the search treats as a
    // cancelled dialog.
    if (station2Dialogs == 1) {
      stations::Station2Selection aloha;
      aloha.fix = Fix("QQ6ALOHA", "BL11BH", 21.31L, 157.86L);
      aloha.active = aloha.fromDirectory = true;
      station2 = aloha;
    } else {
      station2.active = false;
    }
  };
  Run();
  EXPECT_EQ(station2Dialogs, 2);
  EXPECT_EQ(Trimmed(TextOf(Shot(0), 53, 2, 20)), "BL11BH (QQ6ALOHA)");
  // From the page's start (its second line, 0310) for QQ6ALOHA.
  EXPECT_EQ(Row(0, 1), "Sat   12   19   0620   1.0 dB   2.8 dB   281  4   216 79");
  EXPECT_EQ(station2.fix.call, "QQ6ALOHA");
  EXPECT_TRUE(station2.active);
  // The dialog cancelled: the search goes on with QQ6ALOHA from that page's start.
  EXPECT_EQ(Trimmed(TextOf(Shot(1), 53, 2, 20)), "BL11BH (QQ6ALOHA)");
  // After the cancelled dialog the search starts again from the second line of the QQ6ALOHA page,
  // so its row 1 equals the earlier page's row 2.
  EXPECT_EQ(Row(1, 1), Row(0, 2));
}

// Nine CRLF-ended lines: two blank lines, a rule, the title, a rule, a blank line, the call-sign
// line, the column names and the dashes.
const std::string kPrintedHeader =
    "\r\n\r\n" + std::string(74, '=') + "\r\nKELVORA ver 3.06 SKED SEARCH:  QQ1EME to QQ3MOON\r\n" +
    std::string(74, '=') + "\r\n\r\n" + std::string(41, ' ') +
    "QQ1EME   QQ3MOON\r\n"
    "WkDy  Mo   Day  Time   Max NR   DGRD     AZ  EL   AZ  EL  NOTES\r\n"
    "----  --   ---  ----   ------   ------   ------   ------  ----------------\r\n";

// Splits the text at CRLF; any trailing text without CRLF is dropped.
std::vector<std::string> PrintedLines(const std::string& out) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST_F(SkedSearchTest, PrintsEachInstantOnceUnderItsHeader) {
  printer.on = true;
  // The PgUp and first PgDn pages repeat instants already printed, so only the third page adds
  // lines, starting after 0630.
  Extended(scan::kPgUp);  // backward: nothing later than what was printed
  Extended(scan::kPgDn);  // forward from that page's start: the first page again
  Extended(scan::kPgDn);  // and on: new lines
  Snap();
  m.script.Key(kEsc);
  Run();
  const std::string& out = m.printer.output;
  ASSERT_TRUE(out.starts_with(kPrintedHeader)) << out.substr(0, 600);
  EXPECT_EQ(out.find(kPrintedHeader, 1), std::string::npos);
  const std::vector<std::string> lines = PrintedLines(out.substr(kPrintedHeader.size()));
  ASSERT_GE(lines.size(), 21u);
  for (std::size_t i = 0; i < kFirstPage.size(); ++i) {
    const std::string& line = kFirstPage[i];
    // Printed result lines are padded to 58 characters, while gap lines print empty.
    EXPECT_EQ(lines[i], line.empty() ? line : screen::PadRight(line, 58)) << i;
  }
  // The backward page printed nothing; the next forward page goes on after 0630.
  EXPECT_EQ(lines[20],
            screen::PadRight("Sat   12   19   0640   0.6 dB   2.8 dB   284  1   103 37", 58));
  EXPECT_EQ(out.find("0250"), std::string::npos);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    for (std::size_t j = i + 1; j < lines.size(); ++j) EXPECT_NE(lines[i], lines[j]) << i;
  }
  EXPECT_EQ(TextOf(Shot(0), 59, 1, 22), " Printer is ON        ");
  // The page's line count includes the nine header lines plus every line printed after them.
  EXPECT_EQ(page.lineCount, 9 + static_cast<int>(lines.size()));
}

TEST_F(SkedSearchTest, AltPSwitchesThePrinterOnWithAFreshHeader) {
  // Alt+P turns printing on and prints only the header, because the page was already on screen.
  // The second Alt+P turns it off again, and the shared switch ends off.
  Extended(scan::kAltP);
  Snap();
  Extended(scan::kAltP);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(m.printer.output, kPrintedHeader);  // this page was on screen before
  EXPECT_EQ(TextOf(Shot(0), 59, 1, 22), " Printer is ON        ");
  EXPECT_EQ(TextOf(Shot(1), 59, 1, 22), " Printer is OFF       ");
  EXPECT_FALSE(printer.on);
}

TEST_F(SkedSearchTest, AFullPrinterPageGetsAFormFeedAndTheHeaderAgain) {
  printer.on = true;
  setup.pageLength = 20;
  // Page length 20 less 10 is 10, and 11 exceeds it, so a form feed and header are printed before
  // anything else.
  page.lineCount = 11;  // more than the page length less 10: a new page first
  m.script.Key(kEsc);
  Run();
  const std::string feed = "\f\r";
  const std::string& out = m.printer.output;
  ASSERT_TRUE(out.starts_with(feed + kPrintedHeader));
  // 9 header lines and 11 lines fill the page; the 12th comes under the header again.
  const std::size_t second = out.find(feed, 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(PrintedLines(out.substr(feed.size(), second - feed.size())).size(), 20u);
  EXPECT_EQ(out.substr(second + feed.size(), kPrintedHeader.size()), kPrintedHeader);
  EXPECT_EQ(out.substr(second + feed.size() + kPrintedHeader.size(), 22),
            kFirstPage[11].substr(0, 22));
  EXPECT_EQ(page.lineCount, 9 + 9);
}

TEST_F(SkedSearchTest, APrinterThatIsNotReadyIsShownWithNrAndPrintingResumes) {
  printer.on = true;
  m.printer.ready = false;
  // The printer becomes ready at the first Snap, so the first page's lines, printed while it was
  // not ready, never appear.
  setup.help.topic = [this](std::string_view) {
    shots.push_back(m.pc.screen);
    m.printer.ready = true;
  };
  Extended(scan::kPgDn);
  Snap();  // while the second page is up, the printer comes back
  Extended(scan::kPgDn);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(TextOf(Shot(0), 59, 1, 22), " Printer is NOT READY ");
  const std::vector<SoundSpan> nr = MorseSpans("NR");
  // "NR" sounds only once, when the status first changed.
  EXPECT_EQ(m.speaker.Spans(), nr);  // once, when the status changed
  EXPECT_EQ(TextOf(Shot(1), 59, 1, 22), " Printer is ON        ");
  EXPECT_FALSE(m.printer.output.empty());
  EXPECT_EQ(m.printer.output.find("0300"), std::string::npos);  // lost while not ready
}

TEST_F(SkedSearchTest, TheEndOfTheClocksRangeEndsThePage) {
  now = {2099, 12, 31, 4, 22, 10, 0, 0};
  // The flag leaves nothing to find before the clock's range ends, so the page ends with no
  // results.
  limits.weekendsOnly = true;  // 31 December 2099 is a Thursday: nothing more to find
  Snap();
  m.script.Key(kEsc);
  Run();
  // The page prompt is still up, the progress area is blank, and no rows were written.
  EXPECT_EQ(TextOf(Shot(0), 25, 25, 4), "PgDn");
  EXPECT_EQ(TextOf(Shot(0), 1, 2, 21), std::string(21, ' '));
  EXPECT_EQ(Row(0, 1), "");
}

}  // namespace
}  // namespace kv::skeds
