#pragma once

#include "platform/machine.h"
#include "stations/dialog_settings.h"
#include "stations/directory.h"
#include "stations/station2_selection.h"

namespace kv::stations {

// F2: draws the station 2 box and asks for station 2 by call sign, grid square or
// latitude and longitude. A directory hit keeps a copy of the station's record in
// `station2`; Esc cancels station 2; a special entry opens the cheat sheet and leaves
// station 2 as it was. Rows 18 to 21 are cleared first unless `lowerPanelBlanked`.
void SelectStation2(platform::Machine& pc, Station2Selection& station2, StationDirectory& directory,
                    const DialogSettings& settings, bool lowerPanelBlanked);

}  // namespace kv::stations
