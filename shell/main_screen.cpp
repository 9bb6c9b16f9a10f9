/*
 * Draws and refreshes the text-mode main screen. DrawMainScreen lays down the fixed frame once:
 * header, Station 1 box, Moon & Sky Data box and status lines. ShowMoonAndSky, ShowStation2 and
 * ShowStarBox then overwrite only the value fields on each pass, from view structures the caller
 * fills. Most output is written at absolute columns and rows with a colour attribute built for the
 * console; the time line uses a console window instead. Figures that can shrink depend on the
 * MainScreenMemory passed between calls, which lets them blank the cells a shorter figure would
 * leave stale.
 */
#include "shell/main_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/real_to_text.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "shell/big_digits.h"

namespace kv::shell {

using engine::Real;
using engine::RealToText;
using screen::ColorAttr;
using screen::WriteAt;
using screen::WriteCharsAt;

namespace {
constexpr Real kDegrees = engine::kDegreesPerRadian;
constexpr std::uint8_t kDegreeSign = 248;
constexpr std::uint8_t kRule = 196;

std::string TwoDigits(int value) {
  return screen::ZeroPad(std::to_string(value), 2);
}

std::uint8_t LightCyan(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false);
}
std::uint8_t LightRed(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlack, screen::kLightRed, false);
}
std::uint8_t TitleColor(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlack, screen::kLightGreen, false);
}
std::uint8_t ValueField(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kWhite, true);
}

// A framed box over an absolute rectangle; the window is widened back afterwards.
void DrawBox(platform::Machine& pc, const platform::WindowRect& r, std::string_view title,
             const screen::FrameSet& frame, std::uint8_t frameAttr) {
  const std::uint8_t titleAttr = TitleColor(pc);
  pc.console.Window(r.left, r.top, r.right, r.bottom);
  screen::DrawFrame(pc, title, frame, titleAttr, frameAttr);
  // The window goes back to the full 80x25 screen, so later console output is not clipped to the
  // box just framed.
  pc.console.Window(1, 1, 80, 25);
}

// The Doppler text inside a box divider, or the divider whole when the Moon is down.
void ShowDoppler(platform::Machine& pc, int column, int row, std::string_view text, bool visible) {
  const std::uint8_t cyan = LightCyan(pc);
  // When visible, the text sits between end glyphs at column and column+12; when the Moon is down,
  // 14 rule cells cover column to column+13, erasing the text and its end glyphs.
  if (visible) {
    WriteCharsAt(pc, column, row, 1, 180, cyan);
    WriteCharsAt(pc, column + 12, row, 1, 195, cyan);
    WriteAt(pc, column + 1, row, text, LightRed(pc));
  } else {
    WriteCharsAt(pc, column, row, 14, kRule, cyan);
  }
}

// A figure of two or more whole digits starts one column further left; a shorter one blanks
// that column. The printed text decides, so a value that rounds up to 10.00 is wide too.
void WriteRightAligned(platform::Machine& pc, int wideColumn, int row, const std::string& number,
                       const std::string& text, std::uint8_t attr) {
  // For example, "10.00" or "-1.23" (5 characters) is written from wideColumn, while "9.87" (4
  // characters) gets a leading blank there, so it starts one column right and the old leading
  // digit is erased.
  constexpr std::size_t kWideLength = 5;  // "10.00"
  if (number.size() >= kWideLength) {
    WriteAt(pc, wideColumn, row, text, attr);
  } else {
    WriteAt(pc, wideColumn, row, " " + text, attr);
  }
}

// The GHA and declination fields of the Moon & Sky Data box: the figure ends at column 75,
// followed by two blanks, and never leaves columns 70-77.
constexpr int kAngleFieldFirst = 70;
constexpr int kAngleFieldLast = 77;
constexpr int kAngleFigureEnd = 75;

int AngleColumn(const std::string& number) {
  // The start column puts the last character at column 75. For example, "123.45" (6 characters)
  // gives 76-6 = 70 and "5.00" gives 72; a 7-character figure would give 69 but is held at 70.
  return std::max(kAngleFieldFirst, kAngleFigureEnd + 1 - static_cast<int>(number.size()));
}

void WriteAngle(platform::Machine& pc, int column, int row, const std::string& number,
                std::uint8_t attr) {
  // From column 70 the room is 8 cells, so "123.45" plus its two blanks fills 70-77 exactly;
  // anything longer is cut to stay inside the field.
  const auto room = static_cast<std::size_t>(kAngleFieldLast - column + 1);
  WriteAt(pc, column, row, screen::Limit(number + "  ", room), attr);
}

void ShowTimeLine(platform::Machine& pc, const MoonAndSkyView& view) {
  platform::Console& con = pc.console;
  // The window spans columns 16-66 of row 2, so GotoXY(2, 1) is absolute column 17.
  con.Window(16, 2, 66, 2);
  // The time line turns light grey when the clock shown is not the live one.
  screen::SetColors(con, screen::kBlue, view.liveClock ? screen::kWhite : screen::kLightGray, true);
  const engine::UtcClock& t = view.utc;
  std::string date = std::string(view.dayName) + ", " + std::string(view.monthName) + " " +
                     TwoDigits(t.day) + ", " + std::to_string(t.year);
  // The date is capped at 30 characters so it fits between the time and the window's end.
  date = date.substr(0, 30);
  con.GotoXY(2, 1);
  con.Write(" " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second) +
            " UTC");
  // The date ends at window column 48 (absolute 63) and is followed by one blank. Blanks from the
  // end of the time up to dateColumn erase any longer date written before.
  const int dateColumn = 49 - static_cast<int>(date.size());
  while (con.WhereX() < dateColumn) con.Write(" ");
  con.GotoXY(dateColumn, 1);
  con.Write(date + " ");
  con.Window(1, 1, 80, 25);
}

void ShowBigTime(platform::Machine& pc, const MoonAndSkyView& view, const std::string& azEl) {
  const engine::UtcClock& t = view.utc;
  // The big text is "HHMM:SS" with no colon between hour and minute. It is padded to 26 minus the
  // az/el text length, so the two together make 26 characters when az/el is shorter.
  std::string text = TwoDigits(t.hour) + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
  text = screen::PadRight(text, 26 - azEl.size()) + azEl;
  const std::uint8_t attr = ColorAttr(pc.console, screen::kBlack, screen::kWhite, false);
  // Columns 1 and 80 of rows 23-25 are blanked because the big digits start at column 2 and would
  // leave status-line glyphs at the edges.
  for (int row = 23; row <= 25; ++row) {
    WriteCharsAt(pc, 1, row, 1, ' ', attr);
    WriteCharsAt(pc, 80, row, 1, ' ', attr);
  }
  pc.console.GotoXY(2, 23);
  ShowBigDigits(pc, text);
}

void ShowBandFigures(platform::Machine& pc, const MoonAndSkyView& view) {
  // The band text is white when the transmitting side contains "EAST", otherwise light magenta.
  const bool east = view.sequenceSide.find("EAST") != std::string_view::npos;
  const std::uint8_t bandAttr =
      east ? ColorAttr(pc.console, screen::kBlack, screen::kWhite, false)
           : ColorAttr(pc.console, screen::kBlack, screen::kLightMagenta, true);
  // Bands other than 144 and 432 return here, leaving row 2 and the sky figures as they were.
  if (view.band != 144 && view.band != 432) return;
  const bool is144 = view.band == 144;
  WriteAt(pc, 1, 2, is144 ? "144 MHz Band" : "432 MHz Band", bandAttr);
  WriteAt(pc, 66, 2, "(" + RealToText(view.sequenceMinutes, 0, 1) + " min)", bandAttr);
  WriteAt(pc, 76, 2, view.sequenceSide, bandAttr);

  const engine::SkyAndPath& sky = view.path.sky;
  const Real temp = is144 ? sky.skyTemp144 : sky.skyTemp432;
  const Real noise = is144 ? sky.skyNoise144 : sky.skyNoise432;
  const Real dgrd = is144 ? sky.degradation144 : sky.degradation432;
  const std::uint8_t red = LightRed(pc);
  // Trailing blanks after each figure overwrite the end of a longer figure written on an earlier
  // pass.
  WriteAt(pc, 16, 11, RealToText(temp, 2, 1) + " " + char(kDegreeSign) + "K   ", red);
  const std::string noiseText = RealToText(noise, 2, 2);
  WriteRightAligned(pc, 46, 11, noiseText, noiseText + " dB   ", red);
  const std::string dgrdText = RealToText(dgrd, 2, 2);
  WriteRightAligned(pc, 45, 13, dgrdText, "-" + dgrdText + " dB", red);
}

void ShowGha(platform::Machine& pc, Real ghaDegrees, MainScreenMemory& memory, std::uint8_t attr) {
  // A figure can only lose digits when GHA decreases, as when it wraps from 359.99 to 0.01 or
  // falls from 100.00 to 99.99. In that case columns 70-76 are blanked first, because a
  // right-aligned figure leaves stale digits on its left.
  if (ghaDegrees < memory.lastGhaDegrees) WriteCharsAt(pc, 70, 11, 7, ' ', attr);
  const std::string number = RealToText(ghaDegrees, 0, 2);
  WriteAngle(pc, AngleColumn(number), 11, number, attr);
  memory.lastGhaDegrees = ghaDegrees;
}

void ShowDeclination(platform::Machine& pc, Real declination, MainScreenMemory& memory,
                     std::uint8_t attr) {
  const std::string number = RealToText(declination, 0, 2);
  const int column = AngleColumn(number);
  // A larger start column means a shorter figure, for example "-10.00" at 70 followed by "9.50" at
  // 72, so the field is blanked before writing.
  if (column > memory.lastDeclinationColumn) WriteCharsAt(pc, 70, 12, 7, ' ', attr);
  WriteAngle(pc, column, 12, number, attr);
  memory.lastDeclinationColumn = column;
}

std::string RightAscensionText(Real rightAscension) {
  // Radians become hours on the 2π-to-24-hour scale; minutes come from the remaining fraction of
  // an hour, both through engine::Int.
  const Real hours = rightAscension / 6.283185307179586L * 24;
  const int h = static_cast<int>(engine::Int(hours));
  const int m = static_cast<int>(engine::Int((hours - h) * 60));
  return TwoDigits(h) + ":" + TwoDigits(m);
}

// Writes a star box value ending at `endColumn`, blanking four cells first when the value
// starts further right than last time.
void WriteStarValue(platform::Machine& pc, int endColumn, int row, const std::string& text,
                    int& lastColumn, std::uint8_t attr) {
  // For example, "123.4" ending at 66 starts at 62. If "5.0" follows, it starts at 64 > 62, so
  // cells 62-65 are blanked before it is written at 64-66.
  const int column = endColumn + 1 - static_cast<int>(text.size());
  if (column > lastColumn) WriteCharsAt(pc, column - 2, row, 4, ' ', attr);
  WriteAt(pc, column, row, text, attr);
  lastColumn = column;
}
}  // namespace

void ClearRows(platform::Machine& pc, int fromRow, int toRow, std::uint8_t attr) {
  // Each row is overwritten across all 80 columns.
  for (int row = fromRow; row <= toRow; ++row) WriteCharsAt(pc, 1, row, 80, ' ', attr);
}

void DrawMainScreen(platform::Machine& pc, std::string_view station1Call,
                    std::string_view station1Grid) {
  platform::Console& con = pc.console;
  con.Window(1, 1, 80, 25);
  const std::uint8_t cyan = LightCyan(pc);
  con.ClrScr();
  WriteAt(pc, 25, 1, "KV v 3.06", cyan);

  DrawBox(pc, {1, 3, 31, 9}, " Station 1 ", screen::kDoubleFrame, cyan);
  // The row-5 divider spans the box's 31 columns: an end glyph, 29 rule cells and another end
  // glyph. ShowDoppler later writes into it at column 10.
  WriteAt(pc, 1, 5, "\xC7" + std::string(29, static_cast<char>(kRule)) + "\xB6", cyan);
  const std::uint8_t white = ColorAttr(con, screen::kBlack, screen::kWhite, false);
  WriteAt(pc, 4, 4, station1Call, white);
  // The grid is right-aligned to end at column 28, inside the box's right border.
  WriteAt(pc, 29 - static_cast<int>(station1Grid.size()), 4, station1Grid, white);
  const std::uint8_t grey = ColorAttr(con, screen::kBlack, screen::kLightGray, false);
  WriteAt(pc, 7, 6, "AZ               EL", grey);
  WriteAt(pc, 7, 7, "::               ::", grey);

  DrawBox(pc, {1, 10, 79, 14}, " Moon & Sky Data ", screen::kSingleFrame, LightCyan(pc));
  const std::uint8_t yellow = ColorAttr(con, screen::kBlack, screen::kYellow, false);
  WriteAt(pc, 3, 11, "Sky Temp -->                 Sky Noise --> +              GHA -->", yellow);
  WriteAt(pc, 3, 12, "E-M Dist -->                 Path Loss --> +              DEC -->", yellow);
  WriteAt(pc, 3, 13, "SemiDia. -->                 Total DGRD =                 R.A.-->", yellow);

  const std::uint8_t field = ValueField(pc);
  // These blank the row-8 value fields at columns 4-11 and 21-28, where the AZ and EL figures are
  // written on each pass.
  WriteCharsAt(pc, 4, 8, 8, ' ', field);
  WriteCharsAt(pc, 21, 8, 8, ' ', field);
  ShowStatusLines(pc);
}

void ShowStatusLines(platform::Machine& pc) {
  const std::uint8_t cyan = LightCyan(pc);
  WriteCharsAt(pc, 1, 23, 79, 205, cyan);
  WriteAt(pc, 1, 24,
          "F1=Stn1  F2=Stn2  F3=Star  F4=Find Skd Time  F5=Sequence  F6=Big digits  F7=Map", cyan);
  WriteAt(pc, 1, 25,
          "F8=Logging  F10=Utilities  Alt+H=HELP  Alt+Q=World data              Alt+X=eXit", cyan);
}

void ShowMoonAndSky(platform::Machine& pc, const MoonAndSkyView& view, MainScreenMemory& memory) {
  const std::string azText = RealToText(view.station1Moon.azimuth * kDegrees, 7, 2);
  const std::string elText = RealToText(view.station1Moon.elevation * kDegrees, 7, 2);

  ShowTimeLine(pc, view);
  const std::uint8_t field = ValueField(pc);
  WriteAt(pc, 4, 8, azText, field);
  WriteAt(pc, 21, 8, elText, field);
  // Big digits are drawn only when enabled and the world data is not shown; they repeat the same
  // AZ and EL texts.
  if (view.bigDigits && !view.worldDataShown) ShowBigTime(pc, view, azText + " " + elText);

  // "NM" blinks while the path figures flag the Sun near the Moon; otherwise two blanks clear it.
  const int nmColor = view.path.sunNearMoon ? screen::kWhite + screen::kBlink : screen::kWhite;
  WriteAt(pc, 15, 8, view.path.sunNearMoon ? "NM" : "  ",
          ColorAttr(pc.console, screen::kBlack, nmColor, false));
  // The echo Doppler appears only while the Moon is at or above station 1's horizon.
  ShowDoppler(pc, 10, 5, view.path.echoDopplerText, view.station1Moon.elevation >= 0);
  ShowBandFigures(pc, view);

  WriteAt(pc, 75, 2, view.sequenceAlerts ? "\xF9" : " ",
          ColorAttr(pc.console, screen::kBlack,
                    view.sequenceAlerts ? screen::kWhite + screen::kBlink : screen::kWhite, false));

  const std::uint8_t red = LightRed(pc);
  ShowGha(pc, view.moon.greenwichHourAngle * kDegrees, memory, red);
  WriteAt(pc, 16, 12, RealToText(view.moon.distanceKm, 6, 0) + " KM ", red);
  WriteAt(pc, 16, 13, RealToText(view.semiDiameter, 0, 2) + "  ", red);
  WriteAt(pc, 47, 12, RealToText(view.path.sky.pathLossOverPerigee, 2, 2) + " dB ", red);
  ShowDeclination(pc, view.moon.declination * kDegrees, memory, red);
  WriteAt(pc, 71, 13, RightAscensionText(view.moon.rightAscension), red);

  // With no upcoming sked, 24 cells of row 1 are blanked, stopping just before the header at
  // column 25.
  if (view.upcomingSked.empty()) {
    WriteCharsAt(pc, 1, 1, 24, ' ',
                 ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false));
  } else {
    WriteAt(pc, 1, 1, view.upcomingSked,
            ColorAttr(pc.console, screen::kBlack, screen::kYellow + screen::kBlink, false));
  }
}

void ShowStation2(platform::Machine& pc, const Station2View& view) {
  const std::string azText = RealToText(view.moon.azimuth * kDegrees, 7, 1);
  const std::string elText = RealToText(view.moon.elevation * kDegrees, 7, 1);
  // The mutual Doppler needs the Moon at or above the horizon at both stations.
  ShowDoppler(pc, 37, 5, view.mutualDopplerText,
              view.moon.elevation >= 0 && view.station1MoonElevation >= 0);
  const std::uint8_t grey = ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  WriteAt(pc, 35, 4, view.call, grey);
  WriteAt(pc, 52 - static_cast<int>(view.grid.size()), 4, view.grid, grey);
  if (view.fromDirectory) {
    // The name is centred on column 43 by starting half its length to the left.
    WriteAt(pc, 43 - static_cast<int>(view.name.size()) / 2, 6, view.name, grey);
  }
  const std::uint8_t red = LightRed(pc);
  WriteAt(pc, 34, 8, azText, red);
  WriteAt(pc, 44, 8, elText, red);
}

void ShowStarBox(platform::Machine& pc, std::string_view name, Real coldSkyAzimuth,
                 Real coldSkyElevation, Real targetAzimuth, Real targetElevation,
                 MainScreenMemory& memory) {
  // The heading is capped at 17 characters. Its first five, "C-SKY", are grey and the rest,
  // including the name, are red.
  const std::string heading = screen::Limit(std::string("C-SKY  ,  ") + std::string(name), 17);
  const int length = static_cast<int>(heading.size());
  // The heading is centred in the box. For example, "C-SKY  ,  VEGA" is 14 characters: (19-14)/2 =
  // 2.5 rounds to 3, so the column is 79-14-3 = 62.
  const int column = 79 - length - static_cast<int>(std::lround((19.0 - length) / 2));
  const std::uint8_t grey = ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  const std::uint8_t red = LightRed(pc);
  WriteAt(pc, column, 4, heading.substr(0, 5), grey);
  WriteAt(pc, column + 5, 4, heading.substr(5), red);

  auto text = [](Real radians) { return RealToText(radians * kDegrees, 2, 1); };
  // Each of the four values keeps its own last start column in memory.starColumns, so its blanking
  // works independently of the others.
  WriteStarValue(pc, 66, 6, text(coldSkyAzimuth), memory.starColumns[0], grey);
  WriteStarValue(pc, 76, 6, text(coldSkyElevation), memory.starColumns[1], grey);
  WriteStarValue(pc, 66, 8, text(targetAzimuth), memory.starColumns[2], red);
  WriteStarValue(pc, 76, 8, text(targetElevation), memory.starColumns[3], red);
}

}  // namespace kv::shell
