#pragma once

#include "engine/utc_clock.h"

namespace kv::calendar {

inline constexpr int kStartIncrement = 15;
inline constexpr int kIncrementStep = 5;
inline constexpr int kEndOfDay = 24;

// The end of the period: a date and a whole hour, 24 meaning the end of that day.
struct PrintoutEnd {
  int year = 0;
  int month = 1;
  int day = 1;
  int hour = kEndOfDay;
  bool operator==(const PrintoutEnd&) const = default;
};

// The parameter panel's values. The start is kept as an offset from the PC clock (it takes
// the place of the clock's own offset while the printout screen is open); its minute is 0.
struct PrintoutParameters {
  int increment = kStartIncrement;  // minutes, a positive multiple of 5
  engine::ClockOffset start;
  PrintoutEnd end;
};

// The start values: the current UTC hour and the rest of the current UTC day.
PrintoutParameters StartParameters(const engine::UtcClock& systemNow, int utcHourOffset);

// The start as a date and hour (minute 0, second 0) for the PC clock reading `systemNow`.
engine::UtcClock StartOf(PrintoutParameters& parameters, const engine::UtcClock& systemNow);

// Acts on a panel key (N n Y y M m D d T t E e O o A a I i); false for any other key. The
// start is normalised with the clock's carries, then the end, and an end that would precede
// the start becomes the start.
bool ApplyParameterKey(PrintoutParameters& parameters, char key, const engine::UtcClock& systemNow);

}  // namespace kv::calendar
