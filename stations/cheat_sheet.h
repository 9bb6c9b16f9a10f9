#pragma once

#include <string_view>

#include "platform/machine.h"
#include "stations/dialog_settings.h"
#include "stations/directory.h"

namespace kv::stations {

// The pick list of directory calls matching a pattern typed in station 2's dialog, at
// the right edge of the screen, with the selected station's card in the station 2 box.
// Enter on a call puts Esc, F2, the call and Enter into the keyboard buffer, so the
// list closes and station 2's dialog opens again with the call typed in. Esc closes it
// and restores the screen.
void CheatSheet(platform::Machine& pc, StationDirectory& directory, std::string_view pattern,
                const DialogSettings& settings);

}  // namespace kv::stations
