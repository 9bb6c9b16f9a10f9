#pragma once

#include "platform/machine.h"

namespace kv::shell {

// The title screen; returns at once, the title stays up while the program loads.
void ShowTitleScreen(platform::Machine& pc);

}  // namespace kv::shell
