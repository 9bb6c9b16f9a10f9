#pragma once

#include "platform/machine.h"
#include "shell/session.h"
#include "skeds/sked_search.h"

namespace kv::shell {

// What the sked search takes from the session.
skeds::SkedSearchSetup SkedSearchSetupOf(platform::Machine& pc, Session& session);

// Ins: the search parameters panel over the saved screen, clearing the request. From
// graphics mode the caller keeps the graphics screen around it (WithTextScreen).
void ServeSearchParametersRequest(platform::Machine& pc, Session& session);

// F4 / Alt+S: the sked search, clearing the request. Without station 2 a 500 Hz tone and
// the station 2 dialog come first, and the search runs only when it gives one; station 2
// is then the search's only. Station 2 as it was and the screen come back afterwards; Alt+X
// in the search sets the exit request. From graphics mode the caller keeps the graphics
// screen around it (WithTextScreen).
void ServeSkedSearchRequest(platform::Machine& pc, Session& session);

}  // namespace kv::shell
