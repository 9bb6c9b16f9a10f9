#pragma once

#include "platform/machine.h"
#include "shell/session.h"

namespace kv::shell {

// The tracking console: a pass whenever a key arrives or the clock's second changes, until
// Alt+X (or a restart request) ends it.
void RealtimeLoop(platform::Machine& pc, Session& session);

// One pass: clock, figures, screen, at most one key, requests. Returns whether a key was
// read, so that its effect is shown by a pass at once.
bool RealtimePass(platform::Machine& pc, Session& session);

}  // namespace kv::shell
