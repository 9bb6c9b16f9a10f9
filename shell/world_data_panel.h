#pragma once

#include "engine/real.h"
#include "engine/world_data.h"
#include "platform/machine.h"

namespace kv::shell {

// The Quick World Data panel, rows 15-25 of the text screen: for each region of the world
// where the Moon is up on average, its polarization rating against station 1, its mean
// Moon elevation and whether the Moon rises or sets there. With the Moon below station
// 1's horizon only the cancel hint is shown. Elevation in radians.
void ShowWorldData(platform::Machine& pc, const engine::WorldData& data,
                   engine::Real station1MoonElevation);

}  // namespace kv::shell
