#pragma once

#include <string>

#include "calendar/calendar_month.h"

namespace kv::calendar {

// The two lines of a day detail that name the nearest perigee or apogee and the nearest
// new or full Moon among the days of the calculated month.
struct NearestEvents {
  std::string perigeeApogee;
  std::string newFull;
};

NearestEvents FindNearestEvents(const CalendarMonth& month, int day);

}  // namespace kv::calendar
