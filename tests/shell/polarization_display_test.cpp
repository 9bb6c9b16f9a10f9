/*
 * Checks how the polarization offset bar is drawn and how the RX/TX polarity prompt behaves, on a
 * headless machine whose screen cells and attributes are read back by column and row.
 * DrawPolarizationBar takes the offset figures and the Moon's elevation at the two stations. It
 * draws the scale and heading, then the marker on row 18, the figures on row 19, the Max NR line
 * on row 20 and the hint on row 22. PolarityCalculationPrompt reads a typed receive polarization
 * on row 21 and writes its results back over that row.
 */
#include "shell/polarization_display.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_machine.h"

namespace kv::shell {
namespace {

using engine::Sense;
using engine::SpatialOffset;
using platform::headless::HeadlessMachine;

constexpr std::uint8_t kGreen = 0x02;
constexpr std::uint8_t kYellow = 0x0E;
constexpr std::uint8_t kRed = 0x0C;
constexpr std::uint8_t kWhite = 0x0F;
constexpr std::uint8_t kCyan = 0x0B;
// kUp and kDown are passed as the Moon's elevation at station 1 and station 2. kDown, just below
// zero, is enough to count as the Moon being down.
constexpr engine::Real kUp = 0.3L;  // radians
constexpr engine::Real kDown = -0.01L;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;

// Sets only the offset and maxNr. maxNr defaults to 0 for tests that never read row 20.
engine::PolarizationFigures Offset(engine::Real degrees, Sense sense, engine::Real maxNr = 0) {
  engine::PolarizationFigures figures;
  figures.offset = {degrees, sense};
  figures.maxNr = maxNr;
  return figures;
}

TEST(PolarizationBar, ScaleAndColouredZones) {
  HeadlessMachine m;
  DrawPolarizationBar(m.pc, Offset(0, Sense::kClockwise), kUp, kUp);

  EXPECT_EQ(m.Text(18, 15, 44), "CCW <--- SPATIAL POLARIZATION OFFSET ---> CW");
  EXPECT_EQ(m.Text(3, 16, 75),
            "-90  80  70  60  50  40  30  20  10  0  10  20  30  40  50  60  70  80  90+");
  // The scale row is checked only at its two ends. Column 77 staying empty shows the scale ends at
  // column 76.
  EXPECT_EQ(m.Text(4, 17, 8), "\xB3\xC2\xC5\xC2\xB3\xC2\xC5\xC2");
  EXPECT_EQ(m.Text(72, 17, 5), "\xB3\xC2\xC5\xC2\xB3");
  EXPECT_EQ(m.CharAt(77, 17), 0);
  EXPECT_EQ(m.AttrAt(18, 15), kWhite);
  // Zones are listed by their edge columns and mirror around column 40: green 4–12, yellow 13–16,
  // red 17–27, yellow 28–31 and green 32–48. The same widths then repeat in reverse up to 76.
  struct Zone {
    int column;
    std::uint8_t attr;
  } zones[] = {{4, kGreen},   {12, kGreen},  {13, kYellow}, {16, kYellow}, {17, kRed},
               {27, kRed},    {28, kYellow}, {31, kYellow}, {32, kGreen},  {48, kGreen},
               {49, kYellow}, {52, kYellow}, {53, kRed},    {63, kRed},    {64, kYellow},
               {67, kYellow}, {68, kGreen},  {76, kGreen}};
  for (const Zone& z : zones) EXPECT_EQ(m.AttrAt(z.column, 17), z.attr) << z.column;
}

TEST(PolarizationBar, ScaleIsNotRedrawnWhileTheBarStands) {
  HeadlessMachine m;
  // A preset character at the scale's first cell makes the draw treat the scale as already
  // standing. Heading and scale cells stay empty, but the marker is still placed.
  m.pc.screen.Char(4, 17) = 179;
  DrawPolarizationBar(m.pc, Offset(0, Sense::kClockwise), kUp, kUp);
  EXPECT_EQ(m.CharAt(18, 15), 0);
  EXPECT_EQ(m.CharAt(5, 17), 0);
  EXPECT_EQ(m.CharAt(40, 18), 30);  // the marker still moves
}

TEST(PolarizationBar, MarkerColumnColourAndFigures) {
  struct Case {
    engine::Real degrees;
    Sense sense;
    int column;
    std::uint8_t attr;
    std::string label;
  } cases[] = {
      {0, Sense::kClockwise, 40, kGreen,
       "\xF7"
       "0\xF8"},
      {22.5L, Sense::kClockwise, 49, kGreen,
       "\xF7"
       "23\xF8"},
      {25, Sense::kClockwise, 50, kYellow,
       "\xF7"
       "25\xF8"},
      {30, Sense::kCounterClockwise, 28, kYellow,
       "\xF7"
       "30\xF8"},
      {31.25L, Sense::kCounterClockwise, 27, kRed,
       "\xF7"
       "31\xF8"},
      {45, Sense::kCounterClockwise, 22, kRed,
       "\xF7"
       "45\xF8"},
      {61, Sense::kClockwise, 64, kYellow,
       "\xF7"
       "61\xF8"},
      {67.5L, Sense::kClockwise, 67, kYellow,
       "\xF7"
       "68\xF8"},
      {70, Sense::kClockwise, 68, kGreen,
       "\xF7"
       "70\xF8"},
      {90, Sense::kCounterClockwise, 4, kGreen,
       "\xF7"
       "90\xF8"},
      {90, Sense::kClockwise, 76, kGreen,
       "\xF7"
       "90\xF8"},
  };
  for (const Case& c : cases) {
    HeadlessMachine m;
    DrawPolarizationBar(m.pc, Offset(c.degrees, c.sense), kUp, kUp);
    const std::string where = std::to_string(static_cast<double>(c.degrees));
    // Apart from the marker, row 18 must be all blanks, which also proves no marker is left at
    // another column.
    std::string row18 = std::string(80, ' ');
    row18[c.column - 1] = 30;
    EXPECT_EQ(m.Row(18), row18) << where;
    EXPECT_EQ(m.AttrAt(c.column, 18), c.attr) << where;
    // The label starts one column left of the marker and takes the marker's colour.
    EXPECT_EQ(m.Text(c.column - 1, 19, static_cast<int>(c.label.size())), c.label) << where;
    EXPECT_EQ(m.AttrAt(c.column - 1, 19), c.attr) << where;
  }
}

TEST(PolarizationBar, MaxNrAndTheCalculationHint) {
  HeadlessMachine m;
  DrawPolarizationBar(m.pc, Offset(45, Sense::kClockwise, 25), kUp, kUp);
  EXPECT_EQ(m.Text(33, 20, 17), "Max NR = 25.0 dB ");
  // The second, shorter value is drawn over the first. The trailing spaces prove no digit of
  // "25.0" is left behind.
  DrawPolarizationBar(m.pc, Offset(30, Sense::kClockwise, 6.0206L), kUp, kUp);
  EXPECT_EQ(m.Text(33, 20, 17), "Max NR = 6.0 dB  ");
  EXPECT_EQ(m.Text(21, 22, 39), "<Return> = RX / TX polarity calculation");
  EXPECT_EQ(m.AttrAt(21, 22), kCyan);
}

TEST(PolarizationBar, MoonDownAtEitherStationClearsTheMarker) {
  // The bar is first drawn with the Moon up so a marker exists. A draw with either station's
  // elevation below zero must then blank rows 18–20.
  for (auto [el1, el2] : {std::pair{kDown, kUp}, std::pair{kUp, kDown}}) {
    HeadlessMachine m;
    DrawPolarizationBar(m.pc, Offset(45, Sense::kClockwise, 25), kUp, kUp);
    DrawPolarizationBar(m.pc, Offset(45, Sense::kClockwise, 25), el1, el2);
    for (int row = 18; row <= 20; ++row) EXPECT_EQ(m.Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(m.CharAt(18, 15), 'C');  // the scale stays
  }
  HeadlessMachine fresh;
  // On a first draw with the Moon already down, the return hint is never written.
  DrawPolarizationBar(fresh.pc, Offset(45, Sense::kClockwise, 25), kDown, kUp);
  EXPECT_EQ(fresh.CharAt(21, 22), 0);  // no hint while the Moon is down
}

TEST(PolarizationBar, MonochromeIsWhiteThroughout) {
  HeadlessMachine m;
  m.pc.console.SetMonochrome(true);
  DrawPolarizationBar(m.pc, Offset(45, Sense::kClockwise, 25), kUp, kUp);
  // In monochrome, every scale cell is white whatever its zone colour would be.
  for (int column = 4; column <= 76; ++column) ASSERT_EQ(m.AttrAt(column, 17), kWhite) << column;
  EXPECT_EQ(m.AttrAt(58, 18), kWhite);
  EXPECT_EQ(m.AttrAt(33, 20), kWhite);
}

class PolarityPromptTest : public ::testing::Test {
 protected:
  PolarityPromptTest() {
    // Row 21 is filled with '#' so the tests can see which columns the prompt overwrites and which
    // it leaves.
    for (int column = 1; column <= 80; ++column) m.pc.screen.Char(column, 21) = '#';
  }
  HeadlessMachine m;
};

TEST_F(PolarityPromptTest, ReceivePolarizationGivesTheTransmitPolarization) {
  m.script.Type("-20");
  m.script.Key(kEnter);
  const auto result = PolarityCalculationPrompt(m.pc, SpatialOffset{30, Sense::kClockwise});

  // The prompt as the operator saw it before Enter.
  std::string prompt;
  // Read from the screen as presented when Enter was read, so this is the prompt as typed, before
  // the results replace it.
  for (int column = 5; column <= 36; ++column) {
    prompt += static_cast<char>(m.script.Presented().Char(column, 21));
  }
  EXPECT_EQ(prompt, std::string(16, ' ') + "Best RX Pol: -20");
  EXPECT_EQ(m.script.Presented().Attr(21, 21), kWhite);

  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->txSense, Sense::kClockwise);
  // A typed −20 with a 30° CW offset gives RX 20° CCW, net Faraday 50° CCW and TX 80° CW. Only
  // columns 1–79 are written, so column 80 keeps its '#'.
  std::string expected(79, ' ');
  expected.replace(4, 16, "RX Pol = 20\xF8 CCW");
  expected.replace(30, 21, "Net Faraday = 50\xF8 CCW");
  expected.replace(59, 15, "TX Pol = 80\xF8 CW");
  EXPECT_EQ(m.Text(1, 21, 79), expected);
  EXPECT_EQ(m.CharAt(80, 21), '#');
  EXPECT_EQ(m.AttrAt(5, 21), kWhite);
}

TEST_F(PolarityPromptTest, OnlyTheFirstFiveCharactersCount) {
  m.script.Type("2.5e10");  // read as 2.5E1
  m.script.Key(kEnter);
  const auto result = PolarityCalculationPrompt(m.pc, SpatialOffset{0, Sense::kClockwise});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(m.Text(5, 21, 15), "RX Pol = 25\xF8 CW");
}

TEST_F(PolarityPromptTest, EscEmptyOrNoNumberClearsTheRow) {
  struct Case {
    const char* typed;
    bool esc;
  } cases[] = {{"", false}, {"12", true}, {"ABC", false}, {"1-2", false}};
  for (const Case& c : cases) {
    HeadlessMachine fresh;
    fresh.pc.screen.Char(80, 21) = '#';
    fresh.script.Type(c.typed);
    fresh.script.Key(c.esc ? kEsc : kEnter);
    EXPECT_FALSE(PolarityCalculationPrompt(fresh.pc, SpatialOffset{10, Sense::kClockwise}))
        << c.typed;
    EXPECT_EQ(fresh.Text(1, 21, 79), std::string(79, ' ')) << c.typed;
    EXPECT_EQ(fresh.CharAt(80, 21), '#') << c.typed;
  }
}

}  // namespace
}  // namespace kv::shell
