#pragma once

#include "platform/key_codes.h"
#include "platform/machine.h"
#include "shell/session.h"

namespace kv::shell {

// Reads at most one key, only when one is pending, and acts on it: a time step, a mode
// change, or a request served at the end of the pass. Returns whether a key was read.
bool DispatchKey(platform::Machine& pc, Session& session);

}  // namespace kv::shell
