#pragma once

#include "platform/machine.h"
#include "shell/session.h"
#include "stations/dialog_settings.h"

namespace kv::shell {

// What the station dialogs need of the session, their help included.
stations::DialogSettings StationDialogSettings(Session& session);

// Serves the F1, F2 and F3 requests of the pass, each once, clearing its flag.
void ServeStationRequests(platform::Machine& pc, Session& session);

// Alt+T: opens the terrestrial box, or closes it when it is open.
void ToggleTerrestrialBox(platform::Machine& pc, Session& session);

}  // namespace kv::shell
