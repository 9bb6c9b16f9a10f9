#pragma once

#include "engine/utc_clock.h"

namespace kv::engine {

// A date and time as the clock holds it (the weekday and hundredths left at 0).
UtcClock ClockAt(int year, int month, int day, int hour = 0, int minute = 0);

// Days in a month by the clock's rule: February has 29 days in every year divisible by 4
// (there is no century rule; the clock only serves 1901..2099).
int MonthLength(int month, int year);

// Moves a date and time on by one minute or one day, carrying into the hour, day, month
// and year by the clock's rules. The seconds are left alone.
void AdvanceMinute(UtcClock& clock);
void AdvanceDay(UtcClock& clock);
// The same one minute or one day back, borrowing from the hour, day, month and year.
void RetreatMinute(UtcClock& clock);
void RetreatDay(UtcClock& clock);

}  // namespace kv::engine
