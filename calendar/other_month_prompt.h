#pragma once

#include <optional>

#include "calendar/calendar_settings.h"
#include "calendar/month_menu.h"
#include "platform/machine.h"

namespace kv::calendar {

// "Other": asks for a month and a year in a box at the top right of the calendar and puts
// the screen back. A month that is not 1..12, or a year the calendar does not serve, is
// refused with a short 400 Hz tone and asked for again; Esc gives nothing.
std::optional<MonthItem> AskOtherMonth(platform::Machine& pc, const CalendarSettings& settings);

}  // namespace kv::calendar
