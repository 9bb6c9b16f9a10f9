#pragma once

#include "engine/utc_clock.h"
#include "platform/machine.h"

namespace kv::shell {

// The PC's date and time as the engine's clock record.
engine::UtcClock SystemNow(const platform::Machine& pc);

}  // namespace kv::shell
