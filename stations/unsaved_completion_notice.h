#pragma once

#include "platform/machine.h"
#include "screen/morse.h"
#include "stations/directory.h"

namespace kv::stations {

// Once per run, after a lookup whose completed record could not be written back: the
// directory notice naming the error, over a saved screen that comes back afterwards.
void TellUnsavedCompletion(platform::Machine& pc, StationDirectory& directory,
                           const screen::MorseTiming& morse);

}  // namespace kv::stations
