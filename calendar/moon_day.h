#pragma once

#include <string>
#include <vector>

#include "engine/real.h"
#include "engine/station_position.h"

namespace kv::calendar {

// The Moon's figures at one instant of a day detail.
struct DayValues {
  engine::Real distanceKm = 0;    // truncated to whole km
  engine::Real semiDiameter = 0;  // arc-minutes
  engine::Real declination = 0;   // degrees
  engine::Real skyTemp = 0;       // K, configured band; 0 for any other band
  engine::Real dgrd = 0;          // dB, likewise
};

inline constexpr std::size_t kMaxMoonEvents = 3;

// One UTC day at station 1: the values at 00:00 and at 23:59, and the first three times the
// Moon rises ("Moon rises at hhmm UTC.") or sets ("Moon sets at hhmm UTC.") in time order.
struct MoonDay {
  DayValues start;
  DayValues end;
  std::vector<std::string> events;
};

// Steps through the day: one minute apart over 00:00-00:04, 23:29-23:59 and while the Moon
// is within 3 degrees of the horizon, ten minutes within 9 degrees, thirty beyond. A
// crossing is reported at the first sample past it; none at the first sample of the day.
MoonDay ComputeMoonDay(int year, int month, int day, const engine::StationPosition& station1,
                       int bandMhz);

}  // namespace kv::calendar
