/*
 * Tests SequenceSettingsDialog, a window that changes the sequence settings with single keys and
 * redraws after each key. On Esc it restores the screen and sets the state's period to -1, so the
 * next SequenceTick reports a period change. Graphics hooks can replace the text window, and a
 * help hook takes Shift+F1. GraphicsSequenceLines supplies the four lines a graphics draw shows.
 */
#include "skeds/sequence_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "skeds/sequence_alert.h"

namespace kv::skeds {
namespace {

using platform::headless::HeadlessMachine;

constexpr std::uint8_t kEsc = 27;
// Scan codes the script sends as extended keys; Esc is sent as a plain key.
constexpr std::uint8_t kF1 = 0x3B;
constexpr std::uint8_t kF4 = 0x3E;
constexpr std::uint8_t kF5 = 0x3F;
constexpr std::uint8_t kShiftF1 = 0x54;
constexpr std::uint8_t kText = 0x70;  // black on light grey
constexpr std::uint8_t kKey = 0x74;   // red on light grey

// Only the time of day is set; the other fields keep their defaults.
engine::UtcClock At(int hour, int minute, int second) {
  engine::UtcClock utc;
  utc.hour = static_cast<std::uint16_t>(hour);
  utc.minute = static_cast<std::uint16_t>(minute);
  utc.second = static_cast<std::uint16_t>(second);
  return utc;
}

class SequenceDialogTest : public ::testing::Test {
 protected:
  // Dots everywhere make any cell the dialog leaves behind show up in the comparison.
  SequenceDialogTest() {
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) m.pc.screen.Char(column, row) = '.';
    }
    before = m.pc.screen.cells;
  }

  // The dialog as it stood when it waited for its last key.
  std::string Shown(int column, int row, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) {
      text += static_cast<char>(m.script.Presented().Char(column + i, row));
    }
    return text;
  }
  std::uint8_t ShownAttr(int column, int row) const {
    return m.script.Presented().Attr(column, row);
  }

  HeadlessMachine m;
  platform::ScreenBytes before{};
  SequenceSettings settings;
  // Period 360, East side, not yet marked changed; closing the dialog is expected to reset the
  // period.
  SequenceState state{360, SequenceSide::kEast, false};
};

// Esc at once, so the dialog is drawn with the default settings and closed.
TEST_F(SequenceDialogTest, TextWindowShowsTheSettingsAndRestoresTheScreen) {
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 144);

  EXPECT_EQ(Shown(20, 5, 41), "\xC9" + std::string(39, '\xCD') + "\xBB");
  EXPECT_EQ(Shown(20, 20, 1), "\xC8");
  EXPECT_EQ(Shown(60, 20, 1), "\xBC");
  EXPECT_EQ(Shown(21, 6, 39), std::string(15, ' ') + "SEQUENCE" + std::string(16, ' '));
  EXPECT_EQ(Shown(22, 8, 36), "Audio/Visual Sequence Alerts.....OFF");
  // The defaults are alerts off, the two-minute length, automatic selection and East first. The
  // chosen length shows Yes and the other lengths are blank.
  EXPECT_EQ(Shown(22, 10, 36), "F1 1.0 Minute Sequence...........   ");
  EXPECT_EQ(Shown(22, 11, 36), "F2 2.0 Minute Sequence...........Yes");
  EXPECT_EQ(Shown(22, 12, 36), "F3 2.5 Minute Sequence...........   ");
  EXPECT_EQ(Shown(22, 13, 36), "F4 Automatic Selection...........Yes");
  EXPECT_EQ(Shown(22, 14, 37), "F5 1st Seq. (top of hour)........EAST");
  EXPECT_EQ(Shown(34, 19, 13), "<Esc> to Quit");
  // Hot-key characters are red and the rest black; on the F-key lines both characters of the key
  // are red.
  EXPECT_EQ(ShownAttr(22, 8), kKey);
  EXPECT_EQ(ShownAttr(23, 8), kText);
  EXPECT_EQ(ShownAttr(22, 10), kKey);
  EXPECT_EQ(ShownAttr(23, 10), kKey);
  EXPECT_EQ(ShownAttr(24, 10), kText);
  EXPECT_EQ(ShownAttr(20, 5), kText);
  EXPECT_EQ(ShownAttr(40, 17), kText);

  EXPECT_EQ(m.pc.screen.cells, before);
  // The window is reset to the full 80 by 25 screen.
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{1, 1, 80, 25}));
  EXPECT_EQ(state.period, -1);
}

// 'a' turns alerts on, F1 picks the one-minute length and switches automatic selection off, and F5
// swaps the first side.
TEST_F(SequenceDialogTest, KeysChangeTheSettingsAndTheWindowFollows) {
  m.script.Key('a');
  m.script.ExtendedKey(kF1);
  m.script.ExtendedKey(kF5);
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 144);

  EXPECT_TRUE(settings.alerts);
  EXPECT_EQ(settings.lengthSeconds, kOneMinuteSequence);
  EXPECT_FALSE(settings.automatic);
  EXPECT_EQ(settings.firstSide, SequenceSide::kWest);
  EXPECT_EQ(Shown(55, 8, 3), "ON ");
  EXPECT_EQ(Shown(55, 10, 3), "Yes");
  EXPECT_EQ(Shown(55, 11, 3), "   ");
  EXPECT_EQ(Shown(55, 13, 3), "No ");
  EXPECT_EQ(Shown(55, 14, 4), "WEST");
}

// Lower- and upper-case A both toggle, so two presses leave alerts off. F4 turns automatic
// selection back on. On band 432 that sets the 2.5-minute length and West first, overriding the F1
// choice.
TEST_F(SequenceDialogTest, AutomaticSelectionBackOnTakesTheBandsValues) {
  m.script.ExtendedKey(kF1);
  m.script.ExtendedKey(kF5);
  m.script.ExtendedKey(kF4);
  m.script.Key('A');
  m.script.Key('A');
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 432);

  EXPECT_FALSE(settings.alerts);
  EXPECT_TRUE(settings.automatic);
  EXPECT_EQ(settings.lengthSeconds, kTwoAndAHalfMinuteSequence);
  EXPECT_EQ(settings.firstSide, SequenceSide::kWest);
  EXPECT_EQ(Shown(55, 12, 3), "Yes");
  EXPECT_EQ(Shown(55, 14, 4), "WEST");
}

// Shift+F1 passes the topic "F5" to the help hook.
TEST_F(SequenceDialogTest, ShiftF1AsksForTheHelpTopic) {
  std::vector<std::string> topics;
  SequenceDialogHooks hooks;
  hooks.help = [&](std::string_view topic) { topics.emplace_back(topic); };
  m.script.ExtendedKey(kShiftF1);
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 144, hooks);
  EXPECT_EQ(topics, std::vector<std::string>{"F5"});

  // Without a help hook the key is ignored.
  m.script.ExtendedKey(kShiftF1);
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 144);
  // Finished shows that the second dialog still read both keys.
  EXPECT_TRUE(m.script.Finished());
}

// 12:01:00 is 43 260 seconds, which falls in two-minute period 360. That period is even, so the
// side is East. Because the dialog reset the period, the next tick in that same period reports a
// change and the alert sounds E at once.
TEST_F(SequenceDialogTest, ClosingWithAlertsOnAlertsOnTheNextTickOfTheSamePeriod) {
  settings.alerts = true;
  SequenceTick(settings, state, 144, At(12, 1, 0));
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 144);
  SequenceTick(settings, state, 144, At(12, 1, 1));
  EXPECT_TRUE(state.periodChanged);
  SequenceAlert(m.pc, settings, state, true, screen::SetMorseTiming(800, 20));
  EXPECT_EQ(m.speaker.Spans().front(), (platform::headless::SoundSpan{800, 60}));  // E
}

// With graphics hooks the dialog draws through graphicsDraw on opening and after each key, and
// calls graphicsClose once. The text screen is never touched or presented.
TEST_F(SequenceDialogTest, GraphicsModeDrawsThroughItsHooks) {
  std::vector<std::array<std::string, 4>> drawn;
  int closed = 0;
  SequenceDialogHooks hooks;
  hooks.graphicsDraw = [&](const SequenceSettings& s) {
    drawn.push_back(GraphicsSequenceLines(s));
  };
  hooks.graphicsClose = [&] { ++closed; };
  m.script.ExtendedKey(kF1);
  m.script.Key(kEsc);
  SequenceSettingsDialog(m.pc, settings, state, 144, hooks);

  ASSERT_EQ(drawn.size(), 2u);
  // Brackets mark the current choice on each line.
  EXPECT_EQ(drawn[0], (std::array<std::string, 4>{
                          "A = Audio Alerts...(Off)",
                          "F1 / F2 / F3 = 1 / (2) / 2.5 minutes",
                          "F4 = Automatic selection........(Yes)",
                          "F5 = 1st sequence on the hour...(EAST)    Esc to exit",
                      }));
  EXPECT_EQ(drawn[1][1], "F1 / F2 / F3 = (1) / 2 / 2.5 minutes");
  EXPECT_EQ(drawn[1][2], "F4 = Automatic selection........(No)");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(m.pc.screen.cells, before);
  EXPECT_EQ(m.script.Presented().cells, before);
  EXPECT_EQ(state.period, -1);
}

// Alerts on, a fixed 2.5-minute length, West first.
TEST(GraphicsSequenceLines, LengthAndAlertTexts) {
  SequenceSettings s{true, kTwoAndAHalfMinuteSequence, false, SequenceSide::kWest};
  const auto lines = GraphicsSequenceLines(s);
  EXPECT_EQ(lines[0], "A = Audio Alerts...(On)");
  EXPECT_EQ(lines[1], "F1 / F2 / F3 = 1 / 2 / (2.5) minutes");
  EXPECT_EQ(lines[3], "F5 = 1st sequence on the hour...(WEST)    Esc to exit");
}

}  // namespace
}  // namespace kv::skeds
