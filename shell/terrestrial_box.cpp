/*
 * Draws the Terrestrial box at the top right of the text screen and fills it with the great-circle
 * distance and both bearings between station 1 and station 2. ShowTerrestrialBox saves the window
 * state and draws the frame and labels. It takes station 2's grid either from the active station
 * or from the operator, then writes the figures and restores the window. A grid that is read is
 * written back through the reference to station 2. CloseTerrestrialBox blanks the box's rectangle
 * at full-screen coordinates and can redraw the star box over it.
 */
#include "shell/terrestrial_box.h"

#include <array>
#include <optional>
#include <string>

#include "engine/real_to_text.h"
#include "engine/station_geometry.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/grid_square.h"
#include "stations/input_line.h"

namespace kv::shell {

using screen::ColorAttr;

namespace {

// These are screen coordinates. CloseTerrestrialBox blanks exactly this rectangle after switching
// to a full-screen window.
constexpr platform::WindowRect kBox{59, 3, 79, 9};
// Inside the frame: labels from column 3, values from column 12 up to the labels' end.
constexpr int kLabelColumn = 3;
constexpr int kValueColumn = 12;
// Values are padded to 8 characters, so a shorter figure overwrites all of a longer earlier one.
constexpr std::size_t kValueWidth = 8;
constexpr int kGridRow = 1;
// Only the first six characters of an entry are kept, both for the quit check and for the grid
// lookup.
constexpr std::size_t kGridLength = 6;

// These are rows 1 to 5 inside the frame. ShowFigures writes values at kGridRow + 1 through
// kGridRow + 4 to line up with the last four labels.
constexpr std::array<std::string_view, 5> kLabels = {
    "   GRID:         ", "  MILES:         ", "   (Km):         ",
    "BEARING:         ", "(Recip):         ",
};

// Draws the frame and labels and leaves the window on the inside of the frame.
void DrawBox(platform::Machine& pc) {
  const std::uint8_t white = ColorAttr(pc.console, screen::kBlack, screen::kWhite, false);
  const std::uint8_t title = ColorAttr(pc.console, screen::kBlack, screen::kLightGreen, false);
  pc.console.Window(kBox.left, kBox.top, kBox.right, kBox.bottom);
  screen::FillWindow(pc, ' ', white);
  screen::DrawFrame(pc, " Terrestrial ", screen::kDoubleFrame, title, white);
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    screen::WriteAt(pc, kLabelColumn, kGridRow + static_cast<int>(i), kLabels[i], white);
  }
}

void WriteValue(platform::Machine& pc, int row, std::string_view text) {
  screen::WriteAt(pc, kValueColumn, row, screen::PadRight(text, kValueWidth),
                  ColorAttr(pc.console, screen::kBlack, screen::kYellow, false));
}

// Reads grids at the GRID value until one has a position or the operator quits.
std::optional<stations::LatLon> ReadGrid(platform::Machine& pc, const TerrestrialBoxHooks& hooks) {
  stations::InputLineSetup setup{hooks.cursor, {}, hooks.mouse};
  // The help lambda captures hooks by reference, so setup must not outlive this call.
  if (hooks.help) setup.help = [&hooks] { hooks.help(kTerrestrialHelpTopic); };
  for (;;) {
    screen::SetColors(pc.console, screen::kBlack, screen::kYellow, false);
    pc.console.GotoXY(kValueColumn, kGridRow);
    const std::string grid = stations::ReadInputLine(pc, ' ', setup).substr(0, kGridLength);
    // An entry equal to stations::kQuitEntry ends the loop with no position, and nothing is
    // written at the GRID value.
    if (grid == stations::kQuitEntry) return std::nullopt;
    const std::optional<stations::LatLon> position = stations::GridToLatLon(grid);
    // A text of no square's length is blanked for another try.
    WriteValue(pc, kGridRow, position ? grid : "");
    if (position) return position;
  }
}

void ShowFigures(platform::Machine& pc, const engine::GreatCircleFigures& figures) {
  const auto text = [](engine::Real value) { return engine::RealToText(value, 1, 1); };
  WriteValue(pc, kGridRow + 1, text(figures.miles));
  WriteValue(pc, kGridRow + 2, text(figures.kilometres));
  WriteValue(pc, kGridRow + 3, text(figures.bearing) + "\xF8");
  WriteValue(pc, kGridRow + 4, text(figures.reciprocalBearing) + "\xF8");
}

}  // namespace

bool ShowTerrestrialBox(platform::Machine& pc, const TerrestrialStations& stations,
                        const TerrestrialBoxHooks& hooks) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  DrawBox(pc);
  if (stations.station2Active) {
    WriteValue(pc, kGridRow, stations.station2Grid);
  } else {
    const std::optional<stations::LatLon> grid = ReadGrid(pc, hooks);
    if (!grid) {
      screen::RestoreWindowState(pc, saved);
      // The saved window is restored first, because CloseTerrestrialBox saves its own state and
      // works at full-screen coordinates.
      CloseTerrestrialBox(pc, hooks.drawStarBox);
      return false;
    }
    // The grid centre comes in degrees. Dividing by kDegreesPerRadian stores it in radians, the
    // unit GreatCircle and station 1 use.
    stations.station2 = {grid->latitude / engine::kDegreesPerRadian,
                         grid->longitude / engine::kDegreesPerRadian};
  }
  ShowFigures(pc, engine::GreatCircle(stations.station1, stations.station2));
  screen::RestoreWindowState(pc, saved);
  return true;
}

void CloseTerrestrialBox(platform::Machine& pc, const std::function<void()>& drawStarBox) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  // With a full-screen window, kBox's screen coordinates address the cells directly.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  const std::uint8_t black = ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  for (int row = kBox.top; row <= kBox.bottom; ++row) {
    screen::WriteCharsAt(pc, kBox.left, row, kBox.Width(), ' ', black);
  }
  screen::RestoreWindowState(pc, saved);
  if (drawStarBox) drawStarBox();
}

}  // namespace kv::shell
