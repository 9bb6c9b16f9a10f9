#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/body_position.h"
#include "engine/path_figures.h"
#include "engine/real.h"
#include "engine/station_geometry.h"
#include "engine/utc_clock.h"
#include "platform/machine.h"

namespace kv::shell {

// What the text-mode main screen shows of one pass.
struct MoonAndSkyView {
  engine::UtcClock utc;
  std::string_view dayName;
  std::string_view monthName;
  engine::LocalCoordinates station1Moon;  // radians
  engine::BodyPosition moon;
  engine::Real semiDiameter = 0;  // arc-minutes
  engine::PathFigures path;
  bool liveClock = true;
  int band = 144;
  // The sequence: transmitting side ("EAST" / "WEST"), length in minutes, alerts on.
  std::string_view sequenceSide;
  engine::Real sequenceMinutes = 0;
  bool sequenceAlerts = false;
  // The upcoming schedule's line (Station : Time Freq), empty when none is upcoming.
  std::string upcomingSked;
  bool bigDigits = false;
  bool worldDataShown = false;
};

// Station 2's figures for its box.
struct Station2View {
  std::string_view call;
  std::string_view grid;
  std::string_view name;  // shown only for a station from the directory
  bool fromDirectory = false;
  engine::LocalCoordinates moon;           // station 2's view, radians
  engine::Real station1MoonElevation = 0;  // radians
  std::string_view mutualDopplerText;
};

// Small memories that keep right-aligned figures free of stale digits.
struct MainScreenMemory {
  engine::Real lastGhaDegrees = 0;
  int lastDeclinationColumn = 0;
  std::array<int, 4> starColumns{};  // cold-sky az, el, target az, el
};

// The fixed frame: header, Station 1 box, Moon & Sky Data box, status lines.
void DrawMainScreen(platform::Machine& pc, std::string_view station1Call,
                    std::string_view station1Grid);
// Rows 23-25: the double rule and the two key lines.
void ShowStatusLines(platform::Machine& pc);
void ShowMoonAndSky(platform::Machine& pc, const MoonAndSkyView& view, MainScreenMemory& memory);
void ShowStation2(platform::Machine& pc, const Station2View& view);
// The Star box figures (angles in radians) under the heading "C-SKY  ,  " + name.
void ShowStarBox(platform::Machine& pc, std::string_view name, engine::Real coldSkyAzimuth,
                 engine::Real coldSkyElevation, engine::Real targetAzimuth,
                 engine::Real targetElevation, MainScreenMemory& memory);
// Blanks rows `fromRow` to `toRow` in the given attribute.
void ClearRows(platform::Machine& pc, int fromRow, int toRow, std::uint8_t attr);

}  // namespace kv::shell
