#pragma once

#include "platform/machine.h"
#include "shell/session.h"

namespace kv::shell {

// F8 / Alt+L: the logging dialog over the saved screen (text mode), clearing the request.
void ServeLoggingRequest(platform::Machine& pc, Session& session);

// F10: the utilities menu over the saved screen, clearing the request. A restart marked
// in the menu sets the session's restart request instead of restoring the screen.
void ServeUtilitiesRequest(platform::Machine& pc, Session& session);

// Alt+F1..F10 (keys 1-10) and Ctrl+F1..F10 (11-20): the configured program of that key.
void RunProgramKeyOf(platform::Machine& pc, Session& session, int key);

// "?" and "/": the schedule viewer for the displayed month, day and time.
void RunScheduleViewerNow(platform::Machine& pc, Session& session);

}  // namespace kv::shell
