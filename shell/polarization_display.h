#pragma once

#include <optional>

#include "engine/path_figures.h"
#include "engine/polarity_calculation.h"
#include "engine/polarization.h"
#include "engine/real.h"
#include "platform/machine.h"
#include "stations/input_line.h"

namespace kv::shell {

// Text mode, rows 15-22 of the main screen: the spatial polarization offset between the
// stations as a marker on a -90..+90 degree scale, with Max NR. The title, scale and bar
// are drawn only when the bar is not already there; with the Moon below either station's
// horizon the marker rows are cleared and nothing more is shown. Elevations in radians.
void DrawPolarizationBar(platform::Machine& pc, const engine::PolarizationFigures& figures,
                         engine::Real station1MoonElevation, engine::Real station2MoonElevation);

// Enter with station 2 active, text mode: asks on row 21 for the receive polarization
// that gives the best signal and shows the receive, net Faraday and transmit polarizations
// there. An empty entry, Esc or an entry that is no number clears row 21 and gives nothing.
std::optional<engine::PolarityResult> PolarityCalculationPrompt(
    platform::Machine& pc, const engine::SpatialOffset& offset,
    const stations::InputLineSetup& entry = {});

}  // namespace kv::shell
