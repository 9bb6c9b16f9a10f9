#pragma once

#include "platform/machine.h"
#include "stations/dialog_settings.h"
#include "stations/track_target.h"

namespace kv::stations {

// F3: offers the Sun and the five radio stars in the star box. "1" to "6" choose one and
// leave the box empty for the realtime figures; Esc goes back to the Moon and removes
// the box. Other keys are ignored.
void SelectTarget(platform::Machine& pc, TrackTarget& target, const DialogSettings& settings);

}  // namespace kv::stations
