/*
 * Draws the Quick World Data panel on screen rows 15 to 25. The panel rows are cleared and the
 * cancel hint is written. When the Moon is up at station 1, the headings are drawn, followed by
 * one line per region whose average Moon elevation is not negative. Region lines fill the left
 * column first and then the right. The caller's window is saved before drawing and restored at the
 * end.
 */
#include "shell/world_data_panel.h"

#include <string>

#include "engine/quality_word.h"
#include "engine/real_to_text.h"
#include "engine/station_geometry.h"
#include "engine/world_locations.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"
#include "shell/main_screen.h"

namespace kv::shell {

using engine::Real;
using screen::ColorAttr;
using screen::WriteAt;

namespace {

constexpr int kPanelTop = 15;
constexpr int kFirstListRow = kPanelTop + 2;
constexpr int kLastLeftRow = kPanelTop + 9;    // window row 10
constexpr int kLastRightRow = kPanelTop + 10;  // window row 11, the panel's last
constexpr int kLeftColumn = 1;
constexpr int kRightColumn = 44;
constexpr std::uint8_t kRising = 30;
constexpr std::uint8_t kSetting = 31;

void DrawHeadings(platform::Machine& pc) {
  const std::uint8_t grey = ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  WriteAt(pc, 1, kPanelTop,
          "LOCATION         POLARITY    AVG EL        LOCATION         POLARITY    AVG EL", grey);
  for (int start : {kLeftColumn, kRightColumn}) {
    // Rules of character 205 sit under the three headings of each column, 8, 8 and 6 wide, at
    // offsets 0, 17 and 29 from the column's start.
    screen::WriteCharsAt(pc, start, kPanelTop + 1, 8, 205, grey);
    screen::WriteCharsAt(pc, start + 17, kPanelTop + 1, 8, 205, grey);
    screen::WriteCharsAt(pc, start + 29, kPanelTop + 1, 6, 205, grey);
  }
}

void DrawRegion(platform::Machine& pc, int start, int row, const engine::WorldRegion& region,
                const engine::RegionAverages& average, std::uint8_t attr) {
  WriteAt(pc, start, row, region.name, attr);
  WriteAt(pc, start + 17, row, engine::QualityWord(average.maxNr), attr);
  const std::string elevation =
      engine::RealToText(average.elevation * engine::kDegreesPerRadian, 0, 0) + "\xF8";
  // The elevation text is right-aligned to end at start + 31: a 3-character text at start 1 is
  // written from column 30 to 32.
  WriteAt(pc, start + 32 - static_cast<int>(elevation.size()), row, elevation, attr);
  const Real azimuthDegrees = average.azimuth * engine::kDegreesPerRadian;
  // An azimuth below 180 degrees gets the kRising mark; 180 and above get kSetting.
  screen::WriteCharsAt(pc, start + 34, row, 1, azimuthDegrees < 180 ? kRising : kSetting, attr);
}

// Eight regions in the left column, then nine in the right; more have no room.
void DrawRegions(platform::Machine& pc, const engine::WorldData& data) {
  const std::uint8_t yellow = ColorAttr(pc.console, screen::kBlack, screen::kYellow, false);
  int start = kLeftColumn;
  int row = kFirstListRow;
  for (const engine::WorldRegion& region : engine::kWorldRegions) {
    const engine::RegionAverages average = engine::AverageRegion(data, region);
    // A region where the Moon is below the horizon on average is skipped and takes no row.
    if (average.elevation < 0) continue;
    // The left column holds rows 17 to 24, so eight regions; the ninth region shown starts the
    // right column at row 17.
    if (start == kLeftColumn && row > kLastLeftRow) {
      start = kRightColumn;
      row = kFirstListRow;
    }
    // The right column ends at row 25, so nine regions; the first region beyond that ends the
    // drawing.
    if (row > kLastRightRow) return;
    DrawRegion(pc, start, row++, region, average, yellow);
  }
}

}  // namespace

void ShowWorldData(platform::Machine& pc, const engine::WorldData& data,
                   Real station1MoonElevation) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  // The window is widened to the whole screen for the drawing; the caller's window comes back at
  // the end.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  // Regions come and go as the Moon moves, so the list is rebuilt on a clean panel.
  ClearRows(pc, kPanelTop, kLastRightRow,
            ColorAttr(pc.console, screen::kBlack, screen::kWhite, false));
  WriteAt(pc, 24, 25, "ALT-Q to cancel Quick World Data",
          ColorAttr(pc.console, screen::kBlack, screen::kLightCyan, false));
  // With the Moon below station 1's horizon, the panel stays empty apart from the hint.
  if (station1MoonElevation >= 0) {
    DrawHeadings(pc);
    DrawRegions(pc, data);
  }
  screen::RestoreWindowState(pc, saved);
}

}  // namespace kv::shell
