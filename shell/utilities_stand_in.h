#pragma once

#include "platform/machine.h"
#include "shell/session.h"

namespace kv::shell {

// TEMPORARY, until the utilities menu arrives: F10 then 7 opens the EME calendar, F10 then
// 8 the Moon printouts, any other key returns. Serves and clears the utilities request.
void ServeUtilitiesStandIn(platform::Machine& pc, Session& session);

}  // namespace kv::shell
