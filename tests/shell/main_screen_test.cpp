/*
 * Draws the main tracking screen on a headless machine and checks characters and attributes at
 * fixed cells. WorkedView computes the pass figures for 12:00 UT on the first day of 2000 at 42 N
 * 71 W on 144 MHz and fills in the band and sequence fields. Tests then change single fields of
 * that view. Calling ShowMoonAndSky again with the same MainScreenMemory shows that a figure
 * changing width leaves no digits of the earlier text behind. Other checks cover the frame and
 * labels, colours for a stepped clock, bands and alerts, big digits, and the station 2 and star
 * boxes.
 */
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/numeric.h"
#include "platform/headless/headless_machine.h"
#include "shell/tracking_pass.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;

constexpr std::uint8_t kWhiteOnBlue = 0x1F;
constexpr std::uint8_t kLightRed = 0x0C;
constexpr std::uint8_t kLightCyan = 0x0B;

// 2000 January 1, 12h UT at 42.0 N 71.0 W on 144 MHz.
MoonAndSkyView WorkedView() {
  const engine::UtcClock utc{2000, 1, 1, 6, 12, 0, 0, 0};
  const engine::StationPosition station1{engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
  // No station 2 and no sense are given, so only station 1's figures are computed.
  const PassFigures f = ComputePass(utc, station1, std::nullopt, 144, engine::Sense::kNone);
  MoonAndSkyView view = MoonAndSkyViewOf(utc, f);
  view.band = 144;
  // The sequence fields are set by hand and appear as the minutes and side at the top right.
  view.sequenceSide = "EAST";
  view.sequenceMinutes = 2;
  return view;
}

class MainScreenTest : public ::testing::Test {
 protected:
  void Draw(const MoonAndSkyView& view) {
    DrawMainScreen(m.pc, "QQ1EME", "FN42");
    ShowMoonAndSky(m.pc, view, memory);
  }
  HeadlessMachine m;
  // Keeps what was printed last between ShowMoonAndSky calls, so a later call can blank the
  // leftovers of a longer figure.
  MainScreenMemory memory;
};

TEST_F(MainScreenTest, FrameLabelsAndStatusLines) {
  DrawMainScreen(m.pc, "QQ1EME", "FN42AB");
  EXPECT_EQ(m.Text(25, 1, 9), "KV v 3.06");
  // (31 - 11) div 2 + 1: the title starts at column 11.
  EXPECT_EQ(m.Text(1, 3, 31),
            "\xC9" + std::string(9, '\xCD') + " Station 1 " + std::string(9, '\xCD') + "\xBB");
  EXPECT_EQ(m.AttrAt(11, 3), 0x0A);  // title light green
  EXPECT_EQ(m.AttrAt(1, 3), kLightCyan);
  EXPECT_EQ(m.Text(1, 5, 31), "\xC7" + std::string(29, '\xC4') + "\xB6");
  EXPECT_EQ(m.Text(4, 4, 6), "QQ1EME");
  EXPECT_EQ(m.Text(23, 4, 6), "FN42AB");  // ends at column 28
  EXPECT_EQ(m.AttrAt(4, 4), 0x0F);
  EXPECT_EQ(m.Text(7, 6, 19), "AZ               EL");
  EXPECT_EQ(m.AttrAt(4, 8), kWhiteOnBlue);
  EXPECT_EQ(m.AttrAt(28, 8), kWhiteOnBlue);
  EXPECT_EQ(m.AttrAt(12, 8), kLightCyan);
  EXPECT_EQ(m.Text(1, 10, 20),
            "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "\xC4\xC4\xC4\xC4");
  EXPECT_EQ(m.Text(32, 10, 17), " Moon & Sky Data ");
  EXPECT_EQ(m.Text(3, 12, 65), "E-M Dist -->                 Path Loss --> +              DEC -->");
  EXPECT_EQ(m.AttrAt(3, 12), 0x0E);
  EXPECT_EQ(m.Text(1, 23, 80), std::string(79, '\xCD') + " ");
  EXPECT_EQ(m.Text(1, 24, 80),
            "F1=Stn1  F2=Stn2  F3=Star  F4=Find Skd Time  F5=Sequence  F6=Big digits  F7=Map ");
  EXPECT_EQ(m.Text(1, 25, 80),
            "F8=Logging  F10=Utilities  Alt+H=HELP  Alt+Q=World data              Alt+X=eXit ");
}

TEST_F(MainScreenTest, WorkedInstantFiguresAtTheirCells) {
  Draw(WorkedView());
  // The date and one blank end at screen column 64.
  EXPECT_EQ(m.Text(16, 2, 51),
            "  12:00:00 UTC" + std::string(8, ' ') + "Saturday, January 01, 2000  (");
  EXPECT_EQ(m.AttrAt(18, 2), kWhiteOnBlue);
  // The Moon's azimuth and elevation for station 1, each right-aligned in seven columns.
  EXPECT_EQ(m.Text(4, 8, 7), " 164.22");
  EXPECT_EQ(m.Text(21, 8, 7), "  35.03");
  EXPECT_EQ(m.Text(10, 5, 13), "\xB4+00.040 KHz\xC3");
  EXPECT_EQ(m.AttrAt(11, 5), kLightRed);
  EXPECT_EQ(m.Text(1, 2, 12), "144 MHz Band");
  EXPECT_EQ(m.Text(66, 2, 14), "(2.0 min) EAST");
  EXPECT_EQ(m.Text(16, 11, 11), "381.1 \xF8K   ");
  EXPECT_EQ(m.Text(46, 11, 10), " 2.75 dB  ");
  EXPECT_EQ(m.Text(45, 13, 9), " -4.92 dB");
  EXPECT_EQ(m.Text(47, 12, 8), "2.16 dB ");
  EXPECT_EQ(m.Text(16, 13, 7), "14.85  ");
  // Hours and minutes of right ascension: 0.830 h is 49.8 minutes, shown as 49.
  EXPECT_EQ(m.Text(71, 13, 5), "14:49");  // RA 14.830 h
  // Blank while the Sun is not near the Moon.
  EXPECT_EQ(m.Text(15, 8, 2), "  ");
}

TEST_F(MainScreenTest, SteppedClockTurnsTheTimeLineGrey) {
  MoonAndSkyView view = WorkedView();
  view.liveClock = false;
  Draw(view);
  // With the live clock off, the time line's attribute changes from 0x1F to 0x17.
  EXPECT_EQ(m.AttrAt(18, 2), 0x17);
}

TEST_F(MainScreenTest, GhaWrapLeavesNoStaleDigits) {
  MoonAndSkyView view = WorkedView();
  Draw(view);
  view.moon.greenwichHourAngle = 359.99L / engine::kDegreesPerRadian;
  ShowMoonAndSky(m.pc, view, memory);
  // 359.99 fills three integer digits. The next value, 0.01, is printed right-aligned, and the
  // blanks of its field overwrite the old digits.
  EXPECT_EQ(m.Text(70, 11, 7), "359.99 ");
  view.moon.greenwichHourAngle = 0.01L / engine::kDegreesPerRadian;
  ShowMoonAndSky(m.pc, view, memory);
  EXPECT_EQ(m.Text(70, 11, 9), "  0.01   ");
}

TEST_F(MainScreenTest, DeclinationMovingRightBlanksTheField) {
  MoonAndSkyView view = WorkedView();
  Draw(view);
  view.moon.declination = -12.0L / engine::kDegreesPerRadian;
  ShowMoonAndSky(m.pc, view, memory);
  // When the magnitude drops below 10, the minus sign moves one column right and the column it
  // leaves is blanked.
  EXPECT_EQ(m.Text(70, 12, 8), "-12.00  ");
  view.moon.declination = -9.99L / engine::kDegreesPerRadian;
  ShowMoonAndSky(m.pc, view, memory);
  EXPECT_EQ(m.Text(70, 12, 8), " -9.99  ");
}

// A right-aligned figure whose value rounds up to one more digit, then a shorter one: the
// column follows the printed text and nothing of the longer text stays behind.
struct RightAlignedCase {
  const char* name;
  // Sets one figure of the view from a value. Angles are given in degrees, and the lambda converts
  // them.
  void (*set)(MoonAndSkyView& view, engine::Real value);
  int column;
  int row;
  engine::Real longValue;
  const char* longText;
  engine::Real shortValue;
  const char* shortText;
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const RightAlignedCase& c, std::ostream* os) {
  *os << c.name;
}

class RightAlignedFigure : public MainScreenTest,
                           public ::testing::WithParamInterface<RightAlignedCase> {};

TEST_P(RightAlignedFigure, ColumnFollowsThePrintedText) {
  const RightAlignedCase& c = GetParam();
  MoonAndSkyView view = WorkedView();
  Draw(view);
  const int length = static_cast<int>(std::string_view(c.longText).size());
  c.set(view, c.longValue);
  ShowMoonAndSky(m.pc, view, memory);
  // Both texts are read over the longer text's length, so any character left from the first draw
  // would show up in the second.
  EXPECT_EQ(m.Text(c.column, c.row, length), c.longText);
  c.set(view, c.shortValue);
  ShowMoonAndSky(m.pc, view, memory);
  EXPECT_EQ(m.Text(c.column, c.row, length), c.shortText);
}

// Multiplying degrees by this gives the radians the view stores.
constexpr engine::Real kPerDegree = 1 / engine::kDegreesPerRadian;

// Each long value rounds up at two decimals, as 9.996 becomes 10.00, one digit wider than the
// short value 9.50. The name generator turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    MainScreen, RightAlignedFigure,
    ::testing::Values(
        RightAlignedCase{"TotalDgrd",
                         [](MoonAndSkyView& v, engine::Real x) { v.path.sky.degradation144 = x; },
                         45, 13, 9.996L, "-10.00 dB ", 9.5L, " -9.50 dB "},
        RightAlignedCase{"SkyNoise",
                         [](MoonAndSkyView& v, engine::Real x) { v.path.sky.skyNoise144 = x; }, 46,
                         11, 9.996L, "10.00 dB    ", 9.5L, " 9.50 dB    "},
        RightAlignedCase{
            "Gha",
            [](MoonAndSkyView& v, engine::Real x) { v.moon.greenwichHourAngle = x * kPerDegree; },
            70, 11, 99.996L, "100.00  ", 9.996L, " 10.00  "},
        RightAlignedCase{
            "NorthDeclination",
            [](MoonAndSkyView& v, engine::Real x) { v.moon.declination = x * kPerDegree; }, 70, 12,
            9.996L, " 10.00  ", 9.5L, "  9.50  "},
        RightAlignedCase{
            "SouthDeclination",
            [](MoonAndSkyView& v, engine::Real x) { v.moon.declination = x * kPerDegree; }, 70, 12,
            -9.996L, "-10.00  ", -9.5L, " -9.50  "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, MoonDownHidesTheDopplerAndOtherBandsShowNoBandFigures) {
  MoonAndSkyView view = WorkedView();
  Draw(view);
  // A slightly negative station 1 elevation counts as the Moon being down and replaces the Doppler
  // field with filler.
  view.station1Moon.elevation = -0.01L;
  view.band = 1296;
  // Set to a clearly different value, so an unchanged 381.1 shows that the 144 figures were not
  // reprinted for 1296.
  view.path.sky.skyTemp144 = 999;
  ShowMoonAndSky(m.pc, view, memory);
  EXPECT_EQ(m.Text(10, 5, 14), std::string(14, '\xC4'));
  EXPECT_EQ(m.Text(1, 2, 12), "144 MHz Band");  // left as it stood
  EXPECT_EQ(m.Text(16, 11, 11), "381.1 \xF8K   ");
}

TEST_F(MainScreenTest, WestSideUses432FiguresInMagenta) {
  MoonAndSkyView view = WorkedView();
  view.band = 432;
  view.sequenceSide = "WEST";
  view.sequenceMinutes = 2.5L;
  Draw(view);
  EXPECT_EQ(m.Text(1, 2, 12), "432 MHz Band");
  // The 432 band label is drawn in 0x0D, and the sky figures come from the 432 values of the
  // worked instant.
  EXPECT_EQ(m.AttrAt(1, 2), 0x0D);
  EXPECT_EQ(m.Text(66, 2, 14), "(2.5 min) WEST");
  EXPECT_EQ(m.Text(16, 11, 10), "26.3 \xF8K   ");
  EXPECT_EQ(m.Text(46, 11, 10), " 0.76 dB  ");
  EXPECT_EQ(m.Text(45, 13, 9), " -2.92 dB");
}

TEST_F(MainScreenTest, SunNearMoonAndAlertsBlink) {
  MoonAndSkyView view = WorkedView();
  view.path.sunNearMoon = true;
  view.sequenceAlerts = true;
  view.upcomingSked = "QQ2XYZ : 1230 100";
  Draw(view);
  EXPECT_EQ(m.Text(15, 8, 2), "NM");
  // Attributes with bit 0x80 are the blinking ones: the NM flag, the alert mark and the upcoming
  // sked line.
  EXPECT_EQ(m.AttrAt(15, 8), 0x8F);
  EXPECT_EQ(m.CharAt(75, 2), 249);
  EXPECT_EQ(m.AttrAt(75, 2) & 0x80, 0x80);
  EXPECT_EQ(m.Text(1, 1, 17), "QQ2XYZ : 1230 100");
  EXPECT_EQ(m.AttrAt(1, 1), 0x8E);
}

TEST_F(MainScreenTest, BigDigitsShowTimeAndAzEl) {
  MoonAndSkyView view = WorkedView();
  view.utc.hour = 12;
  view.utc.minute = 34;
  view.utc.second = 56;
  view.station1Moon.azimuth = 123.45L / engine::kDegreesPerRadian;
  view.station1Moon.elevation = 6.78L / engine::kDegreesPerRadian;
  view.bigDigits = true;
  Draw(view);
  // 1234:56, four blanks, " 123.45", one blank, "   6.78": 26 glyphs from column 2.
  EXPECT_EQ(m.Text(2, 23, 3), " \xBF ");  // "1"
  EXPECT_EQ(m.Text(2, 25, 3), " \xC1 ");
  EXPECT_EQ(m.Text(14, 24, 3), " \xF8 ");               // ":" is the fifth glyph
  EXPECT_EQ(m.Text(23, 23, 12), std::string(12, ' '));  // four blank glyphs
  EXPECT_EQ(m.Text(47, 25, 3), " \xFE ");               // "." of 123.45 is the 16th glyph
  EXPECT_EQ(m.Text(77, 23, 3), "\xDA\xC4\xBF");         // the last glyph, "8"
  EXPECT_EQ(m.Text(77, 24, 3), "\xC3\xC4\xB4");
}

TEST_F(MainScreenTest, Station2BoxFigures) {
  HeadlessMachine& hm = m;
  Station2View view;
  view.call = "QQ2XYZ";
  view.grid = "JO01";
  view.name = "ANNA";
  view.fromDirectory = true;
  view.moon.azimuth = 200.04L / engine::kDegreesPerRadian;
  view.moon.elevation = 5.55L / engine::kDegreesPerRadian;
  // A positive station 1 elevation lets the mutual Doppler show. The negative one below replaces
  // it with filler.
  view.station1MoonElevation = 0.1L;
  view.mutualDopplerText = "-01.500 KHz";
  ShowStation2(hm.pc, view);
  EXPECT_EQ(hm.Text(37, 5, 13), "\xB4-01.500 KHz\xC3");
  EXPECT_EQ(hm.Text(35, 4, 6), "QQ2XYZ");
  EXPECT_EQ(hm.Text(48, 4, 4), "JO01");
  EXPECT_EQ(hm.Text(41, 6, 4), "ANNA");
  // Both figures are rounded to one decimal, so 200.04 gives 200.0 and 5.55 gives 5.6.
  EXPECT_EQ(hm.Text(34, 8, 7), "  200.0");
  EXPECT_EQ(hm.Text(44, 8, 7), "    5.6");
  view.station1MoonElevation = -0.1L;
  ShowStation2(hm.pc, view);
  EXPECT_EQ(hm.Text(37, 5, 14), std::string(14, '\xC4'));
}

TEST_F(MainScreenTest, StarBoxHeadingAndColumns) {
  const engine::Real d = 1 / engine::kDegreesPerRadian;
  // The first pair of angles is shown on row 6 and the second pair on row 8, at one decimal, so
  // 45.25 gives 45.3.
  ShowStarBox(m.pc, "SUN", 100.0L * d, 10.0L * d, 250.5L * d, 45.25L * d, memory);
  EXPECT_EQ(m.Text(63, 4, 13), "C-SKY  ,  SUN");
  EXPECT_EQ(m.AttrAt(63, 4), 0x07);
  EXPECT_EQ(m.AttrAt(68, 4), kLightRed);
  EXPECT_EQ(m.Text(62, 6, 5), "100.0");
  EXPECT_EQ(m.Text(73, 6, 4), "10.0");
  EXPECT_EQ(m.Text(62, 8, 5), "250.5");
  EXPECT_EQ(m.Text(73, 8, 4), "45.3");
  ShowStarBox(m.pc, "SUN", 100.0L * d, 9.9L * d, 250.5L * d, 45.25L * d, memory);
  // 9.9 is one digit shorter than 10.0, so blanks printed from column 72 first cover the old
  // leading digit.
  EXPECT_EQ(m.Text(72, 6, 5), "  9.9");  // four blanks from column 72 first
}

}  // namespace
}  // namespace kv::shell
