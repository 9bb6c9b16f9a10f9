#pragma once

#include <array>
#include <string_view>

#include "engine/real.h"

namespace kv::calendar {

// One day of the calculated month, all values at 12:00 UTC.
struct DayRecord {
  std::string_view weekday;    // "Sunday" .. "Saturday"
  std::string_view monthName;  // "January" .. "December"
  int year = 0;
  engine::Real distanceKm = 0;
  engine::Real semiDiameter = 0;  // arc-minutes
  engine::Real declination = 0;   // degrees
  engine::Real skyTemp = 0;       // K, configured band
  engine::Real dgrd = 0;          // dB, configured band
  bool apogee = false;            // local maximum of the 12:00 distances
  bool perigee = false;           // local minimum
  bool newMoon = false;
  bool fullMoon = false;
};

// The days of one month: record 0 is the day before day 1, records 1 .. last day the month,
// the record after the last day the day after (only their distances are kept).
struct CalendarMonth {
  int year = 0;
  int month = 0;
  int firstWeekday = 1;  // of day 1: 1 Sunday .. 7 Saturday
  int dayAfter = 0;      // number of the day after the last day; 0 until calculated
  std::array<DayRecord, 33> days{};

  bool Calculated() const { return dayAfter != 0; }
  int LastDay() const { return dayAfter - 1; }
};

// Fills the records of a month (year 1901..2099). With a band other than 144 or 432 MHz the
// sky temperature and Dgrd of the previous calculation stay in the records.
void CalculateMonth(CalendarMonth& month, int year, int monthNumber, int bandMhz);

// The weekend days (names beginning "Sat" or "Sun") show their number in magenta.
bool IsWeekend(std::string_view weekday);

}  // namespace kv::calendar
