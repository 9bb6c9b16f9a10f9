#pragma once

#include <optional>
#include <string_view>

#include "engine/body_position.h"
#include "engine/path_figures.h"
#include "engine/polarization.h"
#include "engine/real.h"
#include "engine/station_geometry.h"
#include "engine/station_position.h"
#include "engine/utc_clock.h"
#include "shell/main_screen.h"

namespace kv::shell {

// Every figure of one instant that the tracking console shows.
struct PassFigures {
  std::string_view monthName;
  std::string_view dayName;
  engine::Real dayNumber = 0;
  engine::Real dayFraction = 0;
  engine::Real instant = 0;  // day number + fraction
  engine::BodyPosition moon;
  engine::Real semiDiameter = 0;  // arc-minutes
  engine::Real siderealHours = 0;
  engine::EquatorialPosition sun;
  engine::LocalCoordinates station1Moon;
  std::optional<engine::LocalCoordinates> station2Moon;
  engine::PathFigures path;
};

// Computes the Moon, both stations' views and the path figures for the displayed time.
// `previousSense` is the spatial offset's sense of the last pass (kept while the two
// polarization angles are equal).
PassFigures ComputePass(const engine::UtcClock& utc, const engine::StationPosition& station1,
                        const std::optional<engine::StationPosition>& station2, int band,
                        engine::Sense previousSense);

// The main screen's view of a pass's figures; the session's settings (clock state, band,
// sequences, panels) are for the caller to add.
MoonAndSkyView MoonAndSkyViewOf(const engine::UtcClock& utc, const PassFigures& figures);

}  // namespace kv::shell
