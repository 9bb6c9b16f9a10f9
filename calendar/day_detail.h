#pragma once

#include "calendar/calendar_month.h"
#include "calendar/calendar_settings.h"
#include "platform/machine.h"
#include "stations/station_fix.h"

namespace kv::calendar {

// The detail of one day of the calculated month over the calendar: the values at 0000Z and
// 2400Z, the nearest perigee or apogee and new or full Moon, and the Moon's rise and set at
// station 1. Stays until Esc; the calendar screen is put back as it was.
void ShowDayDetail(platform::Machine& pc, const CalendarSettings& settings,
                   const CalendarMonth& month, int day, const stations::StationFix& station1);

}  // namespace kv::calendar
