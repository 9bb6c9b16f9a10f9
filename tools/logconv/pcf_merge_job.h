#pragma once

#include "platform/machine.h"

namespace kv::logconv {

// Menu 2, choice 2: merges a version 2 log into an existing PC-File+ 2.0 database through
// its ".HDR" header, with a conversion profile picked on screen or stored in ".LCP".
void MergeIntoPcfDatabase(platform::Machine& pc);

}  // namespace kv::logconv
