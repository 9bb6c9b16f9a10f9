#pragma once

#include <array>
#include <string>

#include "graphics/graphics_display.h"
#include "platform/graphics/graphics_driver.h"

namespace kv::graphics {

// The line under the map: date and time (yellow while live, grey when stepped) and the
// sequence (white for EAST, magenta otherwise).
struct InfoLineView {
  std::string date;  // weekday and date
  std::string time;  // hh:mm:ss
  bool live = true;
  std::string sequence;  // band, " MHz  ", length, " min " and side
  bool east = true;
};
void ShowInfoLine(platform::graphics::GraphicsDriver& g, GraphicsDisplay& display,
                  const InfoLineView& view);
// Only the last digit of the seconds, in its own small box after the time.
void ShowSecondsDigit(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display,
                      char digit, bool live);

// A station's panel: call and grid, azimuth, elevation and Doppler texts.
struct StationPanelView {
  std::string call, grid;
  std::string azimuth, elevation, doppler;
};
// Station 1 or 2; station 2's panel is cleared when `view` is empty (inactive).
void ShowStationPanel(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display,
                      int station, const StationPanelView* view);

// The tracked body with its azimuth and elevation and the cold-sky position; cleared
// when `view` is empty (the Moon is tracked).
struct TargetPanelView {
  std::string label;  // "SUN", "CASS", ...
  std::string azimuth, elevation;
  std::string coldSky;  // whole-degree azimuth "/" whole-degree elevation
};
void ShowTargetPanel(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display,
                     const TargetPanelView* view);

// The Moon data grid: labels, and the nine values (GHA, DEC, R.A, Rng, S.D, DBr, Tmp, DBn,
// Dgr) right-aligned behind dotted leaders.
void DrawGridLabels(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display);
void ShowDataGrid(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display,
                  const std::array<std::string, 9>& values);
// Clears the whole data area.
void ClearDataArea(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display);

// Row 1 of the data area: a label line with values after its "=" signs, in a colour.
void ShowPolarityLine(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display,
                      const std::string& label, const std::string& first, const std::string& second,
                      int color);
void ClearPolarityLine(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display);

// Big mode: the time (hhmm:ss) centred at the top of the data area, station 1's azimuth
// at the lower left and elevation at the lower right.
void ShowBigClock(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display,
                  const std::string& time, const std::string& azimuth,
                  const std::string& elevation);

// The four-line message area of the dialogs (over the data area); "@" keeps a line. The
// drawing position ends in row 1 after the marker triangle, colour 14, for an entry.
void ShowMessageLines(platform::graphics::GraphicsDriver& g, GraphicsDisplay& display,
                      const std::array<std::string, 4>& lines);

}  // namespace kv::graphics
