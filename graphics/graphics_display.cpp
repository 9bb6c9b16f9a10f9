/*
 * Brings the graphics tracking display up and down and draws its fixed parts. EnterGraphicsMode
 * starts the adapter, resets the display state and computes the layout from the screen size. It
 * then draws the map, which yields the projection the markers need, then the two station markers
 * and the key panel, in that order. MoveStationMarker keeps each marker's place in the display
 * state so that a later move can erase it.
 */
#include "graphics/graphics_display.h"

#include <vector>

#include "graphics/map_screen.h"
#include "platform/program_exit.h"

namespace kv::graphics {

namespace pg = platform::graphics;

namespace {
// Screens whose largest y is at most this get the shorter key list, since the key panel's height
// is a fixed share of the screen height.
constexpr int kShortScreen = 340;
const std::vector<const char*> kShortKeyList = {"F1  Stn1", "F2  Stn2", "F3  Star", "F5  Seq ",
                                                "F6  Data", "F7  Mode", "F8  Log ", "F9  Info"};
const std::vector<const char*> kFullKeyList = {
    "F1  Stn1",    "F2  Stn2",    "F3  Star",    "F4  Sked",    "F5  Seq ",
    "F6  Data",    "F7  Mode",    "F8  Log ",    "F9  Info",    "F10  Util",
    "?  Who's On", "Alt+B  Band", "Alt+H  Cmds", "Alt+X  eXit", "Shft+F1 Help"};

void FullViewport(pg::GraphicsDriver& g) {
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
}
}  // namespace

// Polarity has no name of its own and falls out of the switch to CAL, as does any value outside
// the enumeration.
const char* DataModeName(DataMode mode) {
  switch (mode) {
    case DataMode::kPolarization:
      return "POL";
    case DataMode::kHeading:
      return "HDG";
    case DataMode::kBigClock:
      return "BIG";
    case DataMode::kSked:
      return "SKD";
    case DataMode::kPolarity:
      break;
  }
  return "CAL";
}

void DrawKeyPanel(pg::GraphicsDriver& g, const GraphicsDisplay& display) {
  const PixelRect& k = display.layout.keyPanel;
  FullViewport(g);
  g.SetWriteMode(pg::WriteMode::kCopy);
  g.SetLineStyle(pg::kSolidLine, pg::kNormalWidth);
  g.SetColor(7);
  g.Rectangle(k.left, k.top, k.right, k.bottom);
  g.SetFillStyle(pg::FillKind::kSolid, 4);
  // The fill spreads from just inside the frame and stops at color 7, so the frame has to be drawn
  // before it.
  g.FloodFill(k.left + 1, k.top + 1, 7);
  const std::vector<const char*>& keys =
      display.layout.maxY <= kShortScreen ? kShortKeyList : kFullKeyList;
  // One box a key, and a last row for the data-panel mode.
  const int rowHeight = (k.Height() - 4) / static_cast<int>(keys.size() + 1);
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  g.SetTextJustify(pg::HorizontalJustify::kCenter, pg::VerticalJustify::kCenter);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int top = k.top + 3 + static_cast<int>(i) * rowHeight;
    g.SetColor(7);
    g.Rectangle(k.left + 4, top, k.right - 4, top + rowHeight - 3);
    g.SetFillStyle(pg::FillKind::kSolid, 0);
    g.Bar(k.left + 5, top + 1, k.right - 5, top + rowHeight - 4);
    g.SetColor(11);
    g.OutTextXY((k.left + k.right) / 2, top + (rowHeight - 2) / 2, keys[i]);
  }
  const int modeTop = k.top + 3 + static_cast<int>(keys.size()) * rowHeight;
  g.SetFillStyle(pg::FillKind::kSolid, 4);
  g.Bar(k.left + 4, modeTop, k.right - 4, modeTop + rowHeight - 3);
  g.SetColor(15);
  g.OutTextXY((k.left + k.right) / 2, modeTop + (rowHeight - 2) / 2,
              std::string("F6 : ") + DataModeName(display.dataMode));
  g.SetTextJustify(pg::HorizontalJustify::kLeft, pg::VerticalJustify::kTop);
}

void MoveStationMarker(pg::GraphicsDriver& g, GraphicsDisplay& display, int station,
                       const std::optional<MapPlace>& place) {
  std::optional<MapPlace>& shown = station == 1 ? display.station1Marker : display.station2Marker;
  const Marker marker = station == 1 ? Marker::kStation1 : Marker::kStation2;
  SetMapViewport(g, display.layout);
  // Drawing at the old place erases it, so this must happen before `shown` is overwritten. An
  // empty new place leaves only the erase.
  if (shown) DrawMarker(g, display.projection, marker, shown->lon, shown->lat);
  shown = place;
  if (shown) DrawMarker(g, display.projection, marker, shown->lon, shown->lat);
}

void EnterGraphicsMode(platform::Machine& pc, GraphicsDisplay& display, const WorldMap& map,
                       const MapStations& stations, bool fillLand, bool mousePresent) {
  pg::GraphicsDriver& g = pc.graphics;
  // On failure the program exits with code 502 before any display state is touched.
  if (g.InitGraph() != pg::kGraphicsOk) throw platform::ProgramExit{kGraphicsInitExitCode, {}};
  // Clears the markers, mode and pacing digits, so the first two MoveStationMarker calls only draw
  // and erase nothing.
  display = {};
  display.fillLand = fillLand;
  display.mousePresent = mousePresent;
  display.layout = ComputeLayout(g.MaxX(), g.MaxY());
  display.projection = DrawMap(g, display.layout, map, fillLand, mousePresent);
  MoveStationMarker(g, display, 1, stations.station1);
  MoveStationMarker(g, display, 2, stations.station2);
  DrawKeyPanel(g, display);
}

void FlashAlert(platform::Machine& pc) {
  const pg::Adapter adapter = pc.graphics.adapter();
  // Returns at once on CGA and Hercules. On other adapters the three flashes add 6 × 200 ms = 1.2
  // s of delay.
  if (adapter == pg::Adapter::kCga || adapter == pg::Adapter::kHercules) return;
  constexpr int kFlashMs = 200;
  for (int i = 0; i < 3; ++i) {
    pc.graphics.SetBkColor(15);
    pc.Delay(kFlashMs);
    pc.graphics.SetBkColor(0);
    pc.Delay(kFlashMs);
  }
}

void LeaveGraphicsMode(platform::Machine& pc) {
  pc.graphics.CloseGraph();
}

}  // namespace kv::graphics
