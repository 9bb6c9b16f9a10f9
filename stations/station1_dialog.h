#pragma once

#include "platform/machine.h"
#include "stations/dialog_settings.h"
#include "stations/directory.h"
#include "stations/station_fix.h"

namespace kv::stations {

// F1: asks for station 1 by call sign, grid square or latitude and longitude inside the
// station 1 box, and shows the result there. Esc returns to `defaultStation1` (the
// configured station); a special entry leaves station 1 as it was.
void SelectStation1(platform::Machine& pc, StationFix& station1, const StationFix& defaultStation1,
                    StationDirectory& directory, const DialogSettings& settings);

}  // namespace kv::stations
