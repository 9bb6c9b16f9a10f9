#pragma once

#include <functional>
#include <string_view>

#include "engine/station_position.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/help_topics.h"
#include "screen/mouse.h"

namespace kv::shell {

// The help topic while the operator types a grid into the box.
inline constexpr std::string_view kTerrestrialHelpTopic = screen::topic::kTerrestrial;

// The stations the box measures between.
struct TerrestrialStations {
  engine::StationPosition station1;   // radians
  engine::StationPosition& station2;  // radians; a typed grid is stored here
  bool station2Active = false;
  std::string_view station2Grid;  // shown when station 2 is active
};

// What the box needs from around it.
struct TerrestrialBoxHooks {
  platform::CursorShape cursor;                      // shown while a grid is typed
  std::function<void(std::string_view topic)> help;  // Shift+F1 in the grid entry
  std::function<void()> drawStarBox;                 // set while the Sun or a star is tracked
  screen::MouseState* mouse = nullptr;               // a left click ends the grid entry
};

// Alt+T in text mode: the Terrestrial box over columns 59-79, rows 3-9, with the
// great-circle distance in miles and kilometres, the bearing and the reciprocal bearing
// to station 2. Without an active station 2 the operator types a grid first; its centre
// becomes station 2's position, station 2 stays inactive. Returns false when the operator
// left the grid entry with Esc: the box is then closed again (CloseTerrestrialBox).
bool ShowTerrestrialBox(platform::Machine& pc, const TerrestrialStations& stations,
                        const TerrestrialBoxHooks& hooks = {});

// Alt+T again: blanks the box's area and, while the Sun or a star is tracked, lets
// `drawStarBox` put the star box back there.
void CloseTerrestrialBox(platform::Machine& pc, const std::function<void()>& drawStarBox = {});

}  // namespace kv::shell
