#pragma once

#include <array>
#include <string>

#include "platform/machine.h"
#include "stations/dialog_settings.h"
#include "stations/station2_selection.h"

namespace kv::stations {

// The four message lines of the graphics variant.
std::array<std::string, 4> GraphicsStation2InfoLines(const Station2Selection& station2);

// F9: station 2's directory entry in a box at the top right, or a note that there is
// none unless station 2 is tracked and came from the directory. Esc restores the screen.
void ShowStation2Info(platform::Machine& pc, const Station2Selection& station2,
                      const DialogSettings& settings);

}  // namespace kv::stations
