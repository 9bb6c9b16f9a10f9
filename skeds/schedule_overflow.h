#pragma once

#include "platform/machine.h"
#include "skeds/sked_alerts.h"

namespace kv::skeds {

// The message for a schedule file of more than 99 lines, written over the current screen
// from column 24 of rows 8 to 14; S O F with the audio alerts on; then waits for Esc.
void ShowScheduleOverflow(platform::Machine& pc, const SkedAlerts& alerts);

}  // namespace kv::skeds
