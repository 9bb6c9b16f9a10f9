#pragma once

#include <string_view>

#include "platform/machine.h"
#include "skeds/sked_alerts.h"

namespace kv::skeds {

// Tells the operator the schedules could not be saved and why, over a saved screen; ERR
// with the audio alerts on; waits for a key.
void ShowSaveFailure(platform::Machine& pc, std::string_view reason, const SkedAlerts& alerts);

}  // namespace kv::skeds
