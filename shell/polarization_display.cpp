/*
 * Draws the spatial polarization bar on the main screen and runs the polarity calculation prompt.
 * DrawPolarizationBar widens the window to the full screen and draws the scale and coloured bar
 * only when the bar's first glyph is not already on screen. It then either clears the marker rows,
 * when the Moon is below either horizon, or places the marker, offset figure, Max NR and Return
 * hint. PolarityCalculationPrompt reads an entry on row 21, converts it to a number and passes it
 * with the offset to engine::PolarityCalculation. Both functions save the window state first and
 * restore it before returning.
 */
#include "shell/polarization_display.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/real_to_text.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"
#include "shell/main_screen.h"

namespace kv::shell {

using engine::Real;
using screen::ColorAttr;
using screen::WriteAt;
using screen::WriteCharsAt;

namespace {

constexpr int kBarRow = 17;
constexpr int kBarFirstColumn = 4;
constexpr int kCentreColumn = 40;
// At 2.5 degrees per column, 90 degrees is 36 columns, so the marker stays between columns 40-36 =
// 4 and 40+36 = 76. That matches the 73 cells the bar spans from column 4.
constexpr Real kDegreesPerColumn = 2.5L;
constexpr int kResultRow = 21;
constexpr std::size_t kEntryKept = 5;
constexpr char kDegreeSign = static_cast<char>(248);

// Colour zones of the bar: good match green, poor yellow, bad red.
struct Zone {
  int first;
  int last;
  int color;
};
// The zones cover columns 4 to 76 without gaps, mirrored around the centre column 40.
constexpr Zone kZones[] = {
    {4, 12, screen::kGreen},     {13, 16, screen::kYellow}, {17, 27, screen::kLightRed},
    {28, 31, screen::kYellow},   {32, 48, screen::kGreen},  {49, 52, screen::kYellow},
    {53, 63, screen::kLightRed}, {64, 67, screen::kYellow}, {68, 76, screen::kGreen},
};

std::uint8_t White(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlack, screen::kWhite, false);
}

std::string Bar() {
  std::string bar;
  for (int group = 0; group < 18; ++group) bar += "\xB3\xC2\xC5\xC2";
  return bar + "\xB3";
}

void DrawScale(platform::Machine& pc) {
  const std::uint8_t white = White(pc);
  WriteAt(pc, 18, 15, "CCW <--- SPATIAL POLARIZATION OFFSET ---> CW", white);
  WriteAt(pc, 3, 16, "-90  80  70  60  50  40  30  20  10  0  10  20  30  40  50  60  70  80  90+",
          white);
  WriteAt(pc, kBarFirstColumn, kBarRow, Bar(), white);
  // On a monochrome console the zones are not coloured and the bar stays white.
  if (pc.console.Monochrome()) return;
  for (const Zone& zone : kZones) {
    screen::ChangeAttribute(pc, zone.last - zone.first + 1, kBarRow, zone.first,
                            ColorAttr(pc.console, screen::kBlack, zone.color, false));
  }
}

int MarkerColor(Real offset) {
  int color = screen::kGreen;
  // Later thresholds override earlier ones. For example, 45 passes 22.5 and 30 and ends light red;
  // 70 passes all four and ends green again.
  if (offset > 22.5L) color = screen::kYellow;
  if (offset > 30) color = screen::kLightRed;
  if (offset > 60) color = screen::kYellow;
  if (offset > 67.5L) color = screen::kGreen;
  return color;
}

int MarkerColumn(const engine::SpatialOffset& offset) {
  // For example, 12.5 degrees clockwise is 5 columns, giving column 45, or 35 counter-clockwise;
  // 6.25 degrees gives 2.5, which lround rounds to 3.
  const int columns = static_cast<int>(std::lround(offset.degrees / kDegreesPerColumn));
  return offset.sense == engine::Sense::kCounterClockwise ? kCentreColumn - columns
                                                          : kCentreColumn + columns;
}

std::string Rounded(Real value) {
  return std::to_string(std::lround(value));
}

void DrawMarker(platform::Machine& pc, const engine::PolarizationFigures& figures) {
  const std::uint8_t white = White(pc);
  ClearRows(pc, 18, 19, white);
  const std::uint8_t attr =
      ColorAttr(pc.console, screen::kBlack, MarkerColor(figures.offset.degrees), false);
  const int column = MarkerColumn(figures.offset);
  WriteCharsAt(pc, column, 18, 1, 30, attr);
  // The offset figure starts one column left of the marker glyph on the row below.
  WriteAt(pc, column - 1, 19, "\xF7" + Rounded(figures.offset.degrees) + kDegreeSign, attr);
  // The trailing blank covers the last character of a longer figure before.
  WriteAt(pc, 33, 20, "Max NR = " + engine::RealToText(figures.maxNr, 0, 1) + " dB ", attr);
}

// The run time's number conversion over the whole entry; text that is not a decimal
// number (with an optional sign and exponent) gives nothing.
std::optional<Real> EntryNumber(std::string_view text) {
  // The character filter rejects spaces, letters and a lowercase 'e' before conversion. strtold
  // must then consume the whole text: "1E2" gives 100, while "1-2" passes the filter but stops at
  // '-' and is rejected.
  if (text.empty() || text.find_first_not_of("+-.0123456789E") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string number(text);
  char* end = nullptr;
  const Real value = std::strtold(number.c_str(), &end);
  if (end != number.c_str() + number.size()) return std::nullopt;
  return value;
}

std::string Figure(std::string_view label, Real value, engine::Sense sense) {
  // The magnitude is rounded to whole degrees, and the direction comes from the sense text, not
  // from a sign.
  return std::string(label) + Rounded(std::fabs(value)) + kDegreeSign + " " +
         std::string(engine::SenseText(sense));
}

void ShowResult(platform::Machine& pc, const engine::PolarityResult& r) {
  const std::uint8_t white = White(pc);
  // The whole row is cleared first, removing the prompt and typed entry before the three figures
  // are written.
  WriteCharsAt(pc, 1, kResultRow, 79, ' ', white);
  WriteAt(pc, 5, kResultRow, Figure("RX Pol = ", r.rxPol, r.rxSense), white);
  WriteAt(pc, 31, kResultRow, Figure("Net Faraday = ", r.netFaraday, r.faradaySense), white);
  WriteAt(pc, 60, kResultRow, Figure("TX Pol = ", r.txPol, r.txSense), white);
}

}  // namespace

void DrawPolarizationBar(platform::Machine& pc, const engine::PolarizationFigures& figures,
                         Real station1MoonElevation, Real station2MoonElevation) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  // The scale is redrawn only when the bar's first glyph (the same one Bar() starts with) is
  // missing, so repeated calls leave it alone.
  if (pc.screen.Char(kBarFirstColumn, kBarRow) != 179) DrawScale(pc);
  // Either station having the Moon below its horizon clears the marker, figure and Max NR rows
  // 18-20.
  if (station1MoonElevation < 0 || station2MoonElevation < 0) {
    ClearRows(pc, 18, 20, White(pc));
  } else {
    DrawMarker(pc, figures);
    WriteAt(pc, 21, 22, "<Return> = RX / TX polarity calculation",
            ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false));
  }
  screen::RestoreWindowState(pc, saved);
}

std::optional<engine::PolarityResult> PolarityCalculationPrompt(
    platform::Machine& pc, const engine::SpatialOffset& offset,
    const stations::InputLineSetup& entry) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::SetColors(con, screen::kBlack, screen::kWhite, false);
  con.GotoXY(5, kResultRow);
  con.Write(std::string(16, ' ') + "Best RX Pol: ");
  // Only the first five characters of the entry are kept; "123456" is taken as "12345".
  const std::string text = stations::ReadInputLine(pc, ' ', entry).substr(0, kEntryKept);

  std::optional<engine::PolarityResult> result;
  // The quit entry gives no result, and the row is then cleared like a non-number.
  if (text != stations::kQuitEntry) {
    if (const std::optional<Real> rxPol = EntryNumber(text)) {
      result = engine::PolarityCalculation(offset, *rxPol);
    }
  }
  if (result) {
    ShowResult(pc, *result);
  } else {
    WriteCharsAt(pc, 1, kResultRow, 79, ' ', White(pc));
  }
  screen::RestoreWindowState(pc, saved);
  return result;
}

}  // namespace kv::shell
