/*
 * Tests SequenceAlert. At the start of a new sequence period it sounds the side's word in Morse.
 * In text mode it also covers the screen with a large E or W banner, then restores the screen. The
 * headless machine records speaker spans and every presented screen, so the tests check both what
 * was sounded and what was shown in the meantime.
 */
#include "skeds/sequence_alert.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_machine.h"

namespace kv::skeds {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
using Spans = std::vector<SoundSpan>;

constexpr std::uint8_t kYellowOnBlue = 0x1E;
// Character 219, the block the banner letters are built from.
constexpr char kBlock = static_cast<char>(219);

class SequenceAlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A recognisable screen to come back to.
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        // Letters shift with column and row, so any cell restored to the wrong place would differ.
        m.pc.screen.Char(column, row) = static_cast<std::uint8_t>('a' + (column + row) % 26);
        m.pc.screen.Attr(column, row) = 0x0B;
      }
    }
    // Saved to prove the alert gives back every cell, characters and colours alike.
    before = m.pc.screen.cells;
  }

  // The screen as last presented, which during an alert is the banner.
  const platform::TextScreen& Shown() const { return m.script.Presented(); }
  std::string ShownText(int column, int row, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(Shown().Char(column + i, row));
    return text;
  }

  HeadlessMachine m;
  platform::ScreenBytes before{};
  // With this timing a dot lasts 60 ms, a dash 180 ms, the gap within a letter 60 ms and the gap
  // after a letter 180 ms, as the spans below show.
  screen::MorseTiming morse = screen::SetMorseTiming(800, 20);
  // Alerts on, two-minute sequences, automatic selection, East first.
  SequenceSettings alertsOn{true, kTwoMinuteSequence, true, SequenceSide::kEast};
};

TEST_F(SequenceAlertTest, EastBannerAndMorseThenTheScreenComesBack) {
  // Period 360 is marked changed and the clock is live, so the alert fires for the East side.
  SequenceAlert(m.pc, alertsOn, {360, SequenceSide::kEast, true}, true, morse);

  // EAST is sent as dot; dot dash; three dots; dash. The gap after the last letter is 180 ms, the
  // same as between letters.
  EXPECT_EQ(m.speaker.Spans(), (Spans{
                                   {800, 60},
                                   {0, 180},  // E
                                   {800, 60},
                                   {0, 60},
                                   {800, 180},
                                   {0, 180},  // A
                                   {800, 60},
                                   {0, 60},
                                   {800, 60},
                                   {0, 60},  // S
                                   {800, 60},
                                   {0, 180},  //
                                   {800, 180},
                                   {0, 180},  // T
                               }));
  EXPECT_EQ(m.pc.screen.cells, before);

  // What was shown while the Morse sounded.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(Shown().Attr(column, row), kYellowOnBlue) << column << "," << row;
    }
  }
  // Rows 6 and 18 stay blank around the banner. The letter's bars lie between them, and the rest
  // of the word follows the bottom bar.
  EXPECT_EQ(ShownText(1, 6, 80), std::string(80, ' '));
  EXPECT_EQ(ShownText(28, 7, 23), " " + std::string(21, kBlock) + " ");  // top bar
  EXPECT_EQ(ShownText(29, 10, 6), std::string(5, kBlock) + " ");         // stem
  EXPECT_EQ(ShownText(29, 17, 25), std::string(21, kBlock) + " AST");    // bottom bar
  EXPECT_EQ(ShownText(1, 18, 80), std::string(80, ' '));
}

TEST_F(SequenceAlertTest, WestBannerHasTheWAndEst) {
  SequenceAlert(m.pc, alertsOn, {361, SequenceSide::kWest, true}, true, morse);

  // W begins dot, gap, dot, gap, dash; spans 0, 3 and 4 check that pattern.
  EXPECT_EQ(m.speaker.Spans().front(), (SoundSpan{800, 60}));  // W .--
  EXPECT_EQ(m.speaker.Spans()[3], (SoundSpan{0, 60}));
  EXPECT_EQ(m.speaker.Spans()[4], (SoundSpan{800, 180}));
  EXPECT_EQ(m.pc.screen.cells, before);
  EXPECT_EQ(ShownText(27, 7, 25), "\xDB\xDB\xDB                   \xDB\xDB\xDB");
  EXPECT_EQ(ShownText(26, 17, 30), "     \xDB\xDB\xDB\xDB         \xDB\xDB\xDB\xDB     EST");
}

// Each case turns off just one of the three conditions. Any one of them alone keeps the alert
// silent, with nothing presented and the screen unchanged.
TEST_F(SequenceAlertTest, SilentUnlessAChangedPeriodAlertsOnAndLiveClock) {
  struct Case {
    const char* name;
    bool alerts, changed, live;
  } cases[] = {
      {"same period", true, false, true},
      {"alerts off", false, true, true},
      {"clock stepped away", true, true, false},
  };
  for (const Case& c : cases) {
    // A fresh machine for each case, so spans or presents from one case cannot carry into the
    // next.
    HeadlessMachine quiet;
    const platform::ScreenBytes blank = quiet.pc.screen.cells;
    SequenceSettings settings = alertsOn;
    settings.alerts = c.alerts;
    SequenceAlert(quiet.pc, settings, {360, SequenceSide::kEast, c.changed}, c.live, morse);
    EXPECT_TRUE(quiet.speaker.Spans().empty()) << c.name;
    EXPECT_EQ(quiet.script.PresentCount(), 0) << c.name;
    EXPECT_EQ(quiet.pc.screen.cells, blank) << c.name;
  }
}

// A background cell and a letter cell both turn white on black.
TEST_F(SequenceAlertTest, MonochromeBannerIsWhiteOnBlack) {
  m.pc.console.SetMonochrome(true);
  SequenceAlert(m.pc, alertsOn, {360, SequenceSide::kEast, true}, true, morse);
  EXPECT_EQ(Shown().Attr(1, 1), 0x0F);
  EXPECT_EQ(Shown().Attr(29, 7), 0x0F);
}

// A graphics callback receives the side and replaces the text banner, while the Morse still
// sounds.
TEST_F(SequenceAlertTest, GraphicsModeShowsItsOwnAlertAndKeepsTheMorse) {
  std::vector<SequenceSide> shown;
  SequenceAlert(m.pc, alertsOn, {361, SequenceSide::kWest, true}, true, morse,
                [&](SequenceSide side) { shown.push_back(side); });
  EXPECT_EQ(shown, std::vector<SequenceSide>{SequenceSide::kWest});
  EXPECT_EQ(m.speaker.Spans().size(), 16u);  // W E S T: 3 + 1 + 3 + 1 elements, each + gap
  EXPECT_EQ(m.pc.screen.cells, before);
  EXPECT_EQ(Shown().cells, before);  // the text screen was never covered
}

}  // namespace
}  // namespace kv::skeds
