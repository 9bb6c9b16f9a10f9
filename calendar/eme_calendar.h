#pragma once

#include "calendar/calendar_settings.h"
#include "engine/utc_clock.h"
#include "platform/machine.h"
#include "screen/printer_page.h"
#include "stations/station_fix.h"

namespace kv::calendar {

// Utilities item 7: the EME calendar over the whole screen, month mode and day mode, the
// day details and the MOON DATA listings, until Esc in month mode. `now` is the displayed
// UTC (its month starts the month menu); rise and set are worked out for `station1`. The
// caller redraws its own screen afterwards.
void EmeCalendar(platform::Machine& pc, const CalendarSettings& settings,
                 const engine::UtcClock& now, const stations::StationFix& station1,
                 screen::PrinterPage& printerPage);

}  // namespace kv::calendar
