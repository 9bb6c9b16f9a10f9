#pragma once

#include "calendar/calendar_settings.h"
#include "platform/machine.h"
#include "screen/help_hooks.h"
#include "shell/session.h"

namespace kv::shell {

// What the calendar and the printouts take from the session.
calendar::CalendarSettings CalendarSettingsOf(platform::Machine& pc, const Session& session,
                                              const screen::HelpHooks& help);

// Utilities item 7: the EME calendar for the displayed month and station 1; with the mouse
// service's hooks its mouse paths work too.
void OpenEmeCalendar(platform::Machine& pc, Session& session, const screen::HelpHooks& help = {},
                     const screen::TextMouse& mouse = {});

// Utilities item 8: the Moon printouts, noting the session's schedules; station 1 is the
// same afterwards.
void OpenMoonPrintouts(platform::Machine& pc, Session& session, const screen::HelpHooks& help = {});

}  // namespace kv::shell
