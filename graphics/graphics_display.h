#pragma once

#include <array>
#include <optional>
#include <string>

#include "graphics/graphics_layout.h"
#include "graphics/map_projection.h"
#include "graphics/visibility_curve.h"
#include "graphics/world_map.h"
#include "platform/machine.h"

namespace kv::graphics {

inline constexpr int kGraphicsInitExitCode = 502;

// Data-panel modes: polarization line, heading line, big clock, upcoming sked, polarity
// calculation.
enum class DataMode { kPolarization = 1, kHeading = 2, kBigClock = 3, kSked = 4, kPolarity = 10 };

// The state of the graphics tracking display while it is up.
struct GraphicsDisplay {
  GraphicsLayout layout;
  MapProjection projection;
  bool mousePresent = false;
  bool fillLand = false;
  DataMode dataMode = DataMode::kPolarization;
  DataMode modeBeforeSked = DataMode::kPolarization;
  bool messageAreaInUse = false;
  bool noticeShown = false;  // a notice on the message lines, gone at the next refresh
  VisibilityCurve moon;
  VisibilityCurve sun;
  std::optional<MapPlace> station1Marker;
  std::optional<MapPlace> station2Marker;
  // The pacing of the panels: the last seconds digit drawn, the tens at the last refresh.
  char lastSecondsDigit = 0;
  char refreshTensDigit = 0;
  // Where the info line's seconds digit stands.
  int secondsDigitX = 0;
};

// What the station markers mark when the map is drawn: positions in degrees.
struct MapStations {
  MapPlace station1;
  std::optional<MapPlace> station2;
};

// F7 from text: graphics on the adapter (exit 502 when it cannot start), the layout, the
// map with its title, stations and key panel; the panels and curves follow from the pass.
void EnterGraphicsMode(platform::Machine& pc, GraphicsDisplay& display, const WorldMap& map,
                       const MapStations& stations, bool fillLand, bool mousePresent);
// The sequence-change alert: the background flashes white three times (not on CGA and
// Hercules, whose background cannot change).
void FlashAlert(platform::Machine& pc);

// Back to the text screen.
void LeaveGraphicsMode(platform::Machine& pc);

// Erases a station's marker (if shown) and draws it at a new place (if any).
void MoveStationMarker(platform::graphics::GraphicsDriver& g, GraphicsDisplay& display, int station,
                       const std::optional<MapPlace>& place);

// The function-key list with the data-panel mode at its foot.
void DrawKeyPanel(platform::graphics::GraphicsDriver& g, const GraphicsDisplay& display);
// The three-letter name of a data-panel mode.
const char* DataModeName(DataMode mode);

}  // namespace kv::graphics
