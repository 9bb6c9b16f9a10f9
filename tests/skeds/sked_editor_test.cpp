/*
 * Tests SkedEditor, the full-screen editor of the schedule table. It covers typing fields, cursor
 * moves, sorting, conflict marking with Morse, deletion, the schedule limit, the Moon-data view,
 * printing, help keys and saving the station file on Esc. A headless machine supplies scripted
 * keys and records Morse spans, printer output and presented screens. Snapshots come from the
 * help-topic hook on Shift+F1, which copies the screen as the operator sees it. Each run must read
 * every scripted key and give back the screen it found.
 */
#include "skeds/sked_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/numeric.h"
#include "platform/file_printer.h"
#include "platform/headless/headless_machine.h"
#include "screen/text_helpers.h"
#include "skeds/schedule_file.h"
#include "tests/stations/station_dialog_fixture.h"
#include "tests/support/temp_folder.h"

namespace kv::skeds {
namespace {

using platform::TextScreen;
using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

constexpr std::uint8_t kEsc = 27, kEnter = 13, kTab = 9, kBackspace = 8;
// Scan codes for extended keys; Shift+F1 is the key that takes snapshots.
constexpr std::uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kDel = 83, kF9 = 67,
                       kShiftTab = 15, kAltP = 25, kAltH = 35, kShiftF1 = 84;

constexpr std::uint8_t kScreenColour = 0x70;  // black on light grey
constexpr std::uint8_t kListColour = 0x71;    // blue on light grey
constexpr std::uint8_t kHighlight = 0x4F;     // white on red
constexpr std::uint8_t kConflict = 0xF5;      // magenta on light grey, blinking

const std::string kOwnCall = "QQ1EME";
// The file written on Esc, named after the own call.
const std::string kFile = "QQ1EME.SKD";

std::string TextOf(const TextScreen& screen, int column, int row, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(screen.Char(c, row));
  return text;
}

// Every schedule gets frequency 144; notes default to empty.
SkedRecord Sked(const std::string& station, const std::string& mo, const std::string& day,
                const std::string& time, const std::string& notes = "") {
  SkedRecord sked;
  sked.station = station;
  sked.mo = mo;
  sked.day = day;
  sked.time = time;
  sked.freq = "144";
  sked.notes = notes;
  return sked;
}

// The editor in a station folder on 12 December 2026, audio alerts on; Shift+F1 takes a
// snapshot of the screen as the operator sees it at that moment.
class SkedEditorTest : public ::testing::Test {
 protected:
  // The machine's clock opens on 12 December 2026, the same year and month Skeds passes to
  // ComputeSkedKeys.
  SkedEditorTest() : m({2026, 12, 12, 6, 20, 0, 0, 0}) {
    setup.ownCall = kOwnCall;
    setup.alerts = {true, morse};
    setup.summaries.index = &index;
    setup.summaries.station1 = {engine::DegToRad(42), engine::DegToRad(71)};
    setup.summaries.morse = morse;
    // The cursor shape the editor shows while editing, checked in the first test.
    setup.cursor = {6, 7};
    // Records the topic and a copy of the screen, then marks one cell, so a test can see whether
    // the editor redraws what help covered.
    setup.help.topic = [this](std::string_view topic) {
      topics.emplace_back(topic);
      shots.push_back(m.pc.screen);
      m.pc.screen.Char(40, 12) = '#';  // the help covers the editor
    };
    setup.help.keyPage = [this](int page) {
      pages.push_back(page);
      m.pc.screen.Char(40, 12) = '#';
    };
    // Column 1 is marked and the cursor hidden, so the screen the editor gives back can be
    // checked.
    for (int row = 1; row <= 25; ++row) m.pc.screen.Char(1, row) = 'M';
    m.pc.screen.cursorShape = {0x20, 0};
  }

  // The given schedules plus the empty entry line, with keys computed for December 2026.
  void Skeds(const std::vector<SkedRecord>& skeds) {
    table.entries = skeds;
    table.entries.emplace_back();
    ComputeSkedKeys(table, 2026, 12);
  }
  // Shift+F1 calls the topic hook, which takes the snapshot.
  void Snap() { m.script.ExtendedKey(kShiftF1); }
  // Ends a field being typed: an extended key the field reads and ignores.
  void EndField() { m.script.ExtendedKey(kDel); }
  void Extended(std::uint8_t scan, int times = 1) {
    for (int i = 0; i < times; ++i) m.script.ExtendedKey(scan);
  }
  // A key left unread fails the test, so every scripted key must reach the editor.
  void Run() {
    before = m.pc.screen;
    SkedEditor(m.pc, table, memory, printer, setup);
    ASSERT_TRUE(m.script.Finished());
  }
  const TextScreen& Shot(std::size_t i) const { return shots.at(i); }
  std::string ShotText(std::size_t i, int column, int row, int length) const {
    return TextOf(Shot(i), column, row, length);
  }
  // Plays the word on a second machine with the same timing, optionally followed by a silent
  // pause, to get the spans the editor should have sounded.
  std::vector<SoundSpan> MorseSpans(std::string_view word, int pauseMs = 0) const {
    HeadlessMachine other;
    screen::MorseWord(other.pc, morse, word);
    if (pauseMs > 0) other.pc.Delay(pauseMs);
    return other.speaker.Spans();
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  screen::MorseTiming morse{40, 900};
  stations::DirectoryIndex index;
  ScheduleTable table;
  SkedEditorMemory memory;
  PrinterSwitch printer;
  SkedEditorSetup setup;
  std::vector<std::string> topics;
  std::vector<int> pages;
  std::vector<TextScreen> shots;
  TextScreen before;
};

// An empty table is opened and closed. The checks cover the frame, headings, legend, a zero count,
// the entry line on row 4 with its marker, and an empty file saved.
TEST_F(SkedEditorTest, TheScreenFrameHeadsLegendAndCount) {
  Snap();
  m.script.Key(kEsc);
  Run();

  const TextScreen& s = Shot(0);
  EXPECT_EQ(TextOf(s, 1, 1, 80), "\xC9" + std::string(31, '\xCD') + " KV SKED EDITOR " +
                                     std::string(31, '\xCD') + "\xBB");
  EXPECT_EQ(TextOf(s, 1, 25, 29), "\xC8" + std::string(28, '\xCD'));
  EXPECT_EQ(TextOf(s, 30, 25, 19), " ALT-H for KV HELP ");
  EXPECT_EQ(TextOf(s, 7, 2, 46), "Stn_B       Mo  Day Time  Freq   Pa Pb  Notes ");
  EXPECT_EQ(s.Attr(7, 2), 0x74);
  EXPECT_EQ(s.Attr(40, 2), 0x76);
  EXPECT_EQ(TextOf(s, 3, 24, 75),
            "<Esc>Save/Exit   \x1B\x18\x19\x1AMove  <Return>Re-Sort  <Del>Delete line  "
            "<F9>Moon Data");
  EXPECT_EQ(s.Attr(3, 24), 0x74);
  EXPECT_EQ(s.Attr(8, 24), kListColour);
  EXPECT_EQ(TextOf(s, 3, 23, 20), "There are [0] Skeds.");
  EXPECT_EQ(s.Attr(3, 23), kListColour);
  EXPECT_EQ(s.Attr(2, 10), kScreenColour);
  EXPECT_EQ(s.Attr(20, 10), kListColour) << "the list window";
  // The marker covers columns 71 to 76 of the current line.
  EXPECT_EQ(s.Attr(71, 4), kHighlight) << "the marker on the entry line";
  EXPECT_EQ(s.Attr(76, 4), kHighlight);
  EXPECT_EQ(s.Attr(77, 4), kListColour);
  EXPECT_EQ(s.cursorColumn, 7);
  EXPECT_EQ(s.cursorRow, 4);
  EXPECT_EQ(s.cursorShape, (platform::CursorShape{6, 7})) << "the cursor shows while editing";
  EXPECT_EQ(topics, std::vector<std::string>{"Sked Editor"});

  EXPECT_EQ(m.pc.screen.cells, before.cells) << "the screen is given back";
  EXPECT_TRUE(m.pc.screen.cursorShape.Hidden());
  EXPECT_EQ(folder.Read(kFile), "") << "an empty table is saved as an empty file";
}

// Tab moves from field to field and Enter adds the entry line as a schedule. Text is upper-cased,
// the comma in the notes becomes a semicolon, and the list sorts 1300 ahead of 1400.
TEST_F(SkedEditorTest, TypedSchedulesAreSortedAndSavedInNineFields) {
  m.script.Type("qq4dx\t12\t15\t1400\t144\ta\t\thello, world\r");
  m.script.Type("qq2sky\t12\t15\t1300\t432\r");
  Snap();
  m.script.Key(kEsc);
  Run();

  const TextScreen& s = Shot(0);
  EXPECT_EQ(TextOf(s, 5, 4, 73), "  QQ2SKY      12  15  1300  432" + std::string(42, ' '));
  EXPECT_EQ(TextOf(s, 5, 5, 73),
            "  QQ4DX       12  15  1400  144    A      HELLO; WORLD" + std::string(19, ' '));
  EXPECT_EQ(s.Attr(7, 5), kListColour);
  EXPECT_EQ(TextOf(s, 3, 23, 20), "There are [2] Skeds.");
  EXPECT_EQ(s.cursorRow, 6) << "back on the entry line";
  // Each file line starts with the own call and ends with a comma after the notes.
  EXPECT_EQ(folder.Read(kFile),
            "QQ1EME,QQ2SKY,12,15,1300,432,,,,\r\n"
            "QQ1EME,QQ4DX,12,15,1400,144,A,,HELLO; WORLD,\r\n");
  EXPECT_TRUE(m.speaker.Spans().empty()) << "no conflict, nothing refused";
}

// After Up the cursor is on the schedule line, and four Tabs reach Freq, where X is appended to
// 144. Only the changed character shows in the highlight colour, and the table is updated at once.
TEST_F(SkedEditorTest, CharactersTypedOnAScheduleLineShowHighlighted) {
  Skeds({Sked("QQ4DX", "12", "15", "1400")});
  m.script.Type("qq");
  m.script.ExtendedKey(kUp);
  m.script.Type("\t\t\t\tX");
  EndField();
  Snap();
  m.script.Key(kEsc);
  Run();

  const TextScreen& s = Shot(0);
  EXPECT_EQ(TextOf(s, 7, 5, 2), "QQ") << "typed on the entry line";
  EXPECT_EQ(s.Attr(7, 5), kListColour);
  // Freq starts at column 33, so "144X" ends at 36 and the cursor sits after it at 37.
  EXPECT_EQ(TextOf(s, 33, 4, 4), "144X");
  EXPECT_EQ(s.Attr(33, 4), kListColour);
  EXPECT_EQ(s.Attr(36, 4), kHighlight);
  EXPECT_EQ(s.cursorColumn, 37);
  EXPECT_EQ(table.entries[0].freq, "144X");
}

// Time is the field starting at column 27 and holds four characters. The fifth key is refused with
// a Morse E and not stored.
TEST_F(SkedEditorTest, AKeyPastTheFieldWidthIsRefusedWithE) {
  m.script.Type("\t\t\t12345");
  EndField();
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 27, 4, 5), "1234 ");
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("E"));
  EXPECT_EQ(table.EntryLine().time, "1234");
}

TEST_F(SkedEditorTest, WithoutAudioAlertsARefusedKeyIsSilent) {
  setup.alerts.audioAlertsOn = false;
  m.script.Type("\t\t\t12345");
  m.script.Key(kEsc);
  Run();
  EXPECT_TRUE(m.speaker.Spans().empty());
}

// A 12-character station is longer than the field, so one more key is refused but two backspaces
// are accepted. The cursor then stands at 7 + 10 = 17.
TEST_F(SkedEditorTest, ATwelveCharacterStationFromTheFileCannotGrowButCanShrink) {
  Skeds({Sked("QQ2SKYXXXXXX", "12", "15", "1400")});
  m.script.ExtendedKey(kUp);
  m.script.Type("Y");
  m.script.Key(kBackspace);
  m.script.Key(kBackspace);
  EndField();
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("E"));
  EXPECT_EQ(ShotText(0, 7, 4, 12), "QQ2SKYXXXX  ");
  EXPECT_EQ(Shot(0).cursorColumn, 17);
  EXPECT_EQ(table.entries[0].station, "QQ2SKYXXXX");
}

// One cursor case: the view, the keys pressed after Up, and the column expected on row 4.
struct CursorCase {
  std::string name;
  bool summaryView;
  std::vector<std::uint8_t> scans;  // extended keys; 9 stands for Tab
  int column;
};

void PrintTo(const CursorCase& c, std::ostream* os) {
  *os << c.name;
}

class SkedEditorCursorTest : public SkedEditorTest,
                             public ::testing::WithParamInterface<CursorCase> {};

// From the schedule line each Tab or Right lands after the next field's text. Stn_B starts at 7,
// Mo at 19, Day at 23 and Notes at 47, so "NOTES" leaves the cursor at 52. In the summary view Pb,
// at 43, is the last field.
TEST_P(SkedEditorCursorTest, TheCursorMovesThroughTheFieldsOfTheView) {
  Skeds({Sked("QQ4DX", "12", "15", "1400", "NOTES")});
  memory.summaryView = GetParam().summaryView;
  m.script.ExtendedKey(kUp);
  for (const std::uint8_t scan : GetParam().scans) {
    if (scan == kTab) {
      m.script.Key(kTab);
    } else {
      m.script.ExtendedKey(scan);
    }
  }
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(Shot(0).cursorColumn, GetParam().column);
  EXPECT_EQ(Shot(0).cursorRow, 4);
}

// Eight Tabs go past Notes and wrap to the end of the station at 12; Shift+Tab and Left go the
// other way.
INSTANTIATE_TEST_SUITE_P(
    Moves, SkedEditorCursorTest,
    ::testing::Values(
        CursorCase{"StationEnd", false, {}, 12}, CursorCase{"TabToMo", false, {kTab}, 21},
        CursorCase{"RightToDay", false, {kRight, kRight}, 25},
        CursorCase{"TabsToNotes", false, {kTab, kTab, kTab, kTab, kTab, kTab, kTab}, 52},
        CursorCase{
            "TabAfterNotesWraps", false, {kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab}, 12},
        CursorCase{"ShiftTabFromStationToNotes", false, {kShiftTab}, 52},
        CursorCase{
            "SummaryViewTabAfterPbToStation", true, {kTab, kTab, kTab, kTab, kTab, kTab, kTab}, 12},
        CursorCase{"SummaryViewLeftFromStationToPb", true, {kLeft}, 43}),
    [](const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

// Seventeen screen rows, 4 to 20, hold the list. With 30 schedules and the entry line, the first
// view shows S14 to S29 with the entry line on row 20. Up 17 reaches index 13 and scrolls one line
// in; Down 17 scrolls it back out.
TEST_F(SkedEditorTest, TheListScrollsLineByLine) {
  std::vector<SkedRecord> skeds;
  for (int i = 0; i < 30; ++i)
    skeds.push_back(Sked("S" + std::to_string(i), "12", "20", std::to_string(1000 + i)));
  Skeds(skeds);
  Snap();               // 0: the last 17 entries, the entry line on row 17
  Extended(kUp, 17);    // to entry 13: one line scrolled in at the top
  Snap();               // 1
  Extended(kDown, 17);  // to the entry line again: one line scrolled out at the top
  Snap();               // 2
  m.script.Key(kEsc);
  Run();

  EXPECT_EQ(ShotText(0, 7, 4, 3), "S14");
  EXPECT_EQ(ShotText(0, 7, 19, 3), "S29");
  EXPECT_EQ(ShotText(0, 5, 21, 73), std::string(73, ' ')) << "row 18 stays blank";
  EXPECT_EQ(Shot(0).cursorRow, 20);

  EXPECT_EQ(ShotText(1, 7, 4, 3), "S13");
  EXPECT_EQ(ShotText(1, 7, 5, 3), "S14");
  EXPECT_EQ(ShotText(1, 7, 20, 3), "S29");
  EXPECT_EQ(ShotText(1, 5, 21, 73), std::string(73, ' '));
  EXPECT_EQ(Shot(1).cursorRow, 4);
  EXPECT_EQ(Shot(1).Attr(71, 4), kHighlight);
  EXPECT_EQ(Shot(1).Attr(71, 5), kListColour);

  EXPECT_EQ(ShotText(2, 7, 4, 3), "S14");
  EXPECT_EQ(ShotText(2, 7, 19, 3), "S29");
  EXPECT_EQ(ShotText(2, 7, 20, 3), "   ");
  EXPECT_EQ(Shot(2).cursorRow, 20);
}

// With one schedule the entry line is on row 5. Down on the entry line and Up past the first
// schedule both leave the cursor where it was.
TEST_F(SkedEditorTest, UpOnTheFirstEntryAndDownOnTheEntryLineDoNothing) {
  Skeds({Sked("A", "12", "20", "1000")});
  Extended(kDown);
  Snap();
  Extended(kUp, 3);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(Shot(0).cursorRow, 5);
  EXPECT_EQ(Shot(1).cursorRow, 4);
  EXPECT_EQ(ShotText(1, 7, 4, 1), "A");
}

// 1400 and 1424 are 24 minutes apart, so both are listed on rows 22 and 23 and blink. D S sounds
// on opening and again on the redraw before saving.
TEST_F(SkedEditorTest, TwoSchedulesTwentyFourMinutesApartBlinkAsAPairWithDS) {
  Skeds({Sked("QQ2SKY", "12", "15", "1400"), Sked("QQ4DX", "12", "15", "1424"),
         Sked("QQ9OZ", "12", "16", "1000")});
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 3, 22, 25), " QQ2SKY     12  15  1400 ");
  EXPECT_EQ(ShotText(0, 3, 23, 25), " QQ4DX      12  15  1424 ");
  EXPECT_EQ(Shot(0).Attr(4, 22), kConflict);
  EXPECT_EQ(Shot(0).Attr(23, 23), kConflict);
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("DSDS")) << "on opening and on the redraw before saving";
}

// 25 minutes apart is no conflict, and a schedule without a time is counted but never compared.
TEST_F(SkedEditorTest, TwentyFiveMinutesApartIsNoConflict) {
  Skeds({Sked("QQ2SKY", "12", "15", "1400"), Sked("QQ4DX", "12", "15", "1425"),
         Sked("NOTIME", "12", "15", "")});
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 3, 22, 25), std::string(25, ' '));
  EXPECT_EQ(ShotText(0, 3, 23, 20), "There are [3] Skeds.");
  EXPECT_TRUE(m.speaker.Spans().empty());
}

// Up twice from the entry line reaches QQ4DX. Deleting it ends its conflict with QQ2SKY, moves
// QQ9OZ up and drops the count to two.
TEST_F(SkedEditorTest, DeletingTheSecondOfTheConflictPairClearsItAndShowsTheCount) {
  setup.alerts.audioAlertsOn = false;
  Skeds({Sked("QQ2SKY", "12", "15", "1400"), Sked("QQ4DX", "12", "15", "1410"),
         Sked("QQ9OZ", "12", "16", "1000")});
  Extended(kUp, 2);
  Extended(kDel);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 7, 4, 6), "QQ2SKY");
  EXPECT_EQ(ShotText(0, 7, 5, 6), "QQ9OZ ");
  EXPECT_EQ(ShotText(0, 7, 6, 6), "      ");
  EXPECT_EQ(ShotText(0, 3, 22, 25), std::string(25, ' '));
  EXPECT_EQ(ShotText(0, 3, 23, 20), "There are [2] Skeds.");
  EXPECT_EQ(Shot(0).cursorRow, 5) << "on the entry that took the deleted one's place";
  EXPECT_EQ(Shot(0).Attr(71, 5), kHighlight);
  EXPECT_EQ(folder.Read(kFile),
            "QQ1EME,QQ2SKY,12,15,1400,144,,,,\r\nQQ1EME,QQ9OZ,12,16,1000,144,,,,\r\n");
}

// Deleting A, which conflicts with nothing, sounds E and a 100 ms pause; the QQ2SKY and QQ4DX pair
// stays shown.
TEST_F(SkedEditorTest, DeletingSoundsEAndPausesAndLeavesAnotherPairShown) {
  Skeds({Sked("A", "12", "14", "1000"), Sked("QQ2SKY", "12", "15", "1400"),
         Sked("QQ4DX", "12", "15", "1410")});
  Extended(kUp, 3);
  Extended(kDel);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 3, 22, 25), " QQ2SKY     12  15  1400 ");
  EXPECT_EQ(ShotText(0, 3, 23, 25), " QQ4DX      12  15  1410 ");
  EXPECT_EQ(ShotText(0, 7, 4, 6), "QQ2SKY");
  // D S on opening, E and a pause for the deletion, D S again before saving.
  std::vector<SoundSpan> expected = MorseSpans("DS");
  const std::vector<SoundSpan> deletion = MorseSpans("E", 100);
  const std::vector<SoundSpan> leaving = MorseSpans("DS");
  expected.insert(expected.end(), deletion.begin(), deletion.end());
  expected.insert(expected.end(), leaving.begin(), leaving.end());
  EXPECT_EQ(m.speaker.Spans(), expected);
}

// Del on the entry line deletes nothing and sounds nothing.
TEST_F(SkedEditorTest, DelOnTheEntryLineIsIgnored) {
  Skeds({Sked("A", "12", "14", "1000")});
  Extended(kDel);
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(table.SkedCount(), 1);
  EXPECT_TRUE(m.speaker.Spans().empty());
}

// The table already holds kMaxSkeds schedules, shown as 99. Enter on a new entry line sounds SOF
// and the count stays the same.
TEST_F(SkedEditorTest, AddingTheHundredthScheduleSoundsSofAndAddsNothing) {
  std::vector<SkedRecord> skeds;
  for (int i = 0; i < kMaxSkeds; ++i)
    skeds.push_back(Sked("S" + std::to_string(i), "12", "20", ""));
  Skeds(skeds);
  m.script.Type("ONE MORE\r");
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(table.SkedCount(), kMaxSkeds);
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("SOF"));
  EXPECT_EQ(ShotText(0, 3, 23, 21), "There are [99] Skeds.");
}

// Without a station the entry line is not added, even with its other fields filled.
TEST_F(SkedEditorTest, EnterOnAnEntryLineWithoutStationAddsNothing) {
  m.script.Type("\t12\t15\t1400\r");
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(table.SkedCount(), 0);
  EXPECT_EQ(folder.Read(kFile), "");
}

// Up twice reaches EARLY, and four backspaces clear its time before 2200 is typed. Enter re-sorts
// it below LATE at 2000 and redraws it without the highlight.
TEST_F(SkedEditorTest, EnterOnAScheduleLineReSortsTheList) {
  Skeds({Sked("EARLY", "12", "15", "1000"), Sked("LATE", "12", "15", "2000")});
  Extended(kUp, 2);
  m.script.Type("\t\t\t\b\b\b\b2200\r");
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 7, 4, 5), "LATE ");
  EXPECT_EQ(ShotText(0, 7, 5, 5), "EARLY");
  EXPECT_EQ(ShotText(0, 27, 5, 4), "2200");
  EXPECT_EQ(Shot(0).Attr(27, 5), kListColour) << "redrawn in the list colour";
}

class SkedEditorMoonDataTest : public SkedEditorTest {
 protected:
  // QQ2SKY is written to the directory file and entered in the index; QQ9XX is in neither, and its
  // summary shows only a dash. The stale flag makes F9 compute the summaries.
  SkedEditorMoonDataTest() {
    folder.Write("KV3_DIR.DAT", stations::test::FileOf({stations::test::Station(
                                    "QQ2SKY", "INGRID", "JO99", "59.33 N", "18.07 E")}));
    index[0] = "QQ2SKY";
    Skeds({Sked("QQ2SKY", "12", "15", "1400", "NOTE"), Sked("QQ9XX", "12", "16", "1200")});
    table.summariesStale = true;
  }
};

// F9 switches to the Moon-data view, first computing the stale summaries, and the next F9 switches
// back. The third F9 leaves the view on, kept in memory for the next opening.
TEST_F(SkedEditorMoonDataTest, F9ShowsTheSummariesComputedWhenStaleAndBack) {
  Extended(kF9);
  Snap();
  Extended(kF9);
  Snap();
  Extended(kF9);
  m.script.Key(kEsc);
  Run();

  ASSERT_FALSE(table.summariesStale);
  EXPECT_EQ(ShotText(0, 47, 3, 32), "A AZ/EL  B AZ/EL  Pol Max NR    ");
  EXPECT_EQ(Shot(0).Attr(47, 3), 0x76);
  EXPECT_EQ(ShotText(0, 47, 4, 30), screen::PadRight(table.entries[0].summary, 30));
  EXPECT_EQ(ShotText(0, 47, 5, 14), "             -");
  EXPECT_EQ(ShotText(1, 47, 3, 32), std::string(32, ' '));
  EXPECT_EQ(ShotText(1, 47, 4, 5), "NOTE ");
  EXPECT_TRUE(memory.summaryView) << "the view stays for the next opening";
}

// Alt+P prints the list as it is shown: first with notes, then after F9 with the summaries and a
// Dgrd column. Each printout ends with a line of spaces.
TEST_F(SkedEditorMoonDataTest, AltPPrintsTheListInBothViews) {
  Extended(kAltP);
  Extended(kF9);
  Extended(kAltP);
  m.script.Key(kEsc);
  Run();
  const std::string& s = table.entries[0].summary;
  const std::string expected =
      "QQ1EME SCHEDULE LIST       KV ver 3.06\r\n\r\n"
      "Station    Mo Day Time Freq Pa Pb Notes\r\n"
      "---------- -- --- ---- ---- -- -- ------------------------------\r\n"
      "QQ2SKY     12 15  1400 144        NOTE\r\n"
      "QQ9XX      12 16  1200 144        \r\n" +
      std::string(34, ' ') + "\r\n" +
      "QQ1EME SCHEDULE LIST       KV ver 3.06\r\n\r\n"
      "Station    Mo Day Time Freq Pa Pb A AZ/EL  B AZ/EL  Pol Max NR  Dgrd\r\n"
      "---------- -- --- ---- ---- -- -- -------  -------  --- ------  ----\r\n"
      "QQ2SKY     12 15  1400 144        " +
      screen::PadRight(s, 30) + table.entries[0].dgrd + "\r\n" +
      "QQ9XX      12 16  1200 144        " + screen::PadRight("             -", 30) + "\r\n" +
      std::string(64, ' ') + "\r\n";
  EXPECT_EQ(m.printer.output, expected);
  EXPECT_EQ(s.size(), 28u);
  EXPECT_TRUE(printer.ready);
}

// The first Alt+P finds the printer not ready, shows the notice on row 1 and sounds NR. The second
// also finds it not ready but stays silent, since only a change of status sounds.
TEST_F(SkedEditorTest, APrinterNotReadyIsShownWithNrOnce) {
  m.printer.ready = false;
  Extended(kAltP);
  Snap();
  Extended(kAltP);
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(ShotText(0, 59, 1, 21), " Printer is NOT READY");
  EXPECT_EQ(Shot(0).Attr(59, 1), 0x5F);
  EXPECT_EQ(Shot(0).cursorRow, 4) << "the cursor back in the list";
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("NR")) << "only when the status changes";
  EXPECT_FALSE(printer.ready);
}

// A FilePrinter that appends to LPT1.TXT in the folder shares the headless script, clock and
// speaker. Its machine starts from a copy of the screen, and its own hook takes the snapshot.
TEST_F(SkedEditorTest, APrinterFileThatCannotBeWrittenIsNotReady) {
  // The printer file's name is taken by a folder: nothing can be appended to it.
  std::filesystem::create_directory(folder.Path() / "LPT1.TXT");
  platform::FilePrinter filePrinter;
  platform::Machine pc(m.script, m.clock, m.speaker, filePrinter);
  pc.screen = m.pc.screen;
  m.script.ExtendedKey(kAltP);
  Snap();
  m.script.Key(kEsc);
  setup.help.topic = [&](std::string_view) { shots.push_back(pc.screen); };
  SkedEditor(pc, table, memory, printer, setup);
  EXPECT_EQ(ShotText(0, 59, 1, 21), " Printer is NOT READY");
  EXPECT_FALSE(printer.ready);
}

// Alt+H opens key page 4 over the editor. In the snapshot the cell that page marked is blank
// again, and the cursor is still on Mo.
TEST_F(SkedEditorTest, TheHelpKeysOpenTheTopicAndPageFourAndTheEditorStaysIntact) {
  m.script.Type("QQ\t");
  Extended(kAltH);
  Snap();
  m.script.Key(kEsc);
  Run();
  EXPECT_EQ(pages, std::vector<int>{4});
  EXPECT_EQ(topics, std::vector<std::string>{"Sked Editor"});
  EXPECT_EQ(ShotText(0, 40, 12, 1), " ") << "what the key page covered is back";
  EXPECT_EQ(ShotText(0, 7, 4, 2), "QQ");
  EXPECT_EQ(Shot(0).cursorColumn, 19) << "on Mo, where Tab took it";
}

// A folder takes the temporary file's name, so the first Esc fails; the notice sounds ERR and
// waits for a key. The editor then returns, the snapshot hook removes the folder, and the second
// Esc saves. The previous file's contents end up in the backup.
TEST_F(SkedEditorTest, ASaveThatFailsIsReportedAndTheEditorCarriesOn) {
  folder.Write(kFile, "QQ1EME,OLD,12,15,1400,,,,,\r\n");
  folder.Write(std::string(kSkedBackupFile), "older\r\n");
  Skeds({Sked("NEW", "12", "15", "1400")});
  const std::filesystem::path blocker = folder.Path() / std::string(kSkedTemporaryFile);
  std::filesystem::create_directory(blocker);
  m.script.Key(kEsc);  // the save fails: the notice
  m.script.Key('x');   // its key
  Snap();              // the editor again; the snapshot clears the way
  m.script.Key(kEsc);  // saved
  setup.help.topic = [&](std::string_view) {
    shots.push_back(m.pc.screen);
    std::filesystem::remove(blocker);
  };
  Run();

  EXPECT_EQ(ShotText(0, 7, 4, 3), "NEW") << "the editor with its table";
  EXPECT_EQ(folder.Read(kFile), "QQ1EME,NEW,12,15,1400,144,,,,\r\n");
  EXPECT_EQ(folder.Read(std::string(kSkedBackupFile)), "QQ1EME,OLD,12,15,1400,,,,,\r\n");
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("ERR"));
}

// With no key after the failed save, the notice's wait exhausts the script. The presented screen
// holds the notice box and the filesystem's reason, and the old file is left as it was.
TEST_F(SkedEditorTest, TheSaveFailureNoticeNamesTheReason) {
  folder.Write(kFile, "QQ1EME,OLD,12,15,1400,,,,,\r\n");
  std::filesystem::create_directory(folder.Path() / std::string(kSkedTemporaryFile));
  m.script.Key(kEsc);
  EXPECT_THROW(Run(), platform::headless::ScriptExhausted);
  EXPECT_EQ(TextOf(m.script.Presented(), 10, 9, 61), "\xC9" + std::string(19, '\xCD') +
                                                         " SCHEDULES NOT SAVED " +
                                                         std::string(19, '\xCD') + "\xBB");
  EXPECT_EQ(TextOf(m.script.Presented(), 12, 11, 25), "KVSKD.TMP: Is a directory");
  EXPECT_EQ(folder.Read(kFile), "QQ1EME,OLD,12,15,1400,,,,,\r\n");
}

}  // namespace
}  // namespace kv::skeds
