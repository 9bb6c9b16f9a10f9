#pragma once

#include <optional>
#include <string_view>

#include "engine/real.h"

namespace kv::engine {

// The whole-day count of all astronomy: JD - 2397547.5 at 0h UT (1 January 2000 = 53997).
// Gregorian from 1 March 1900 to 28 February 2100.
Real DayNumber(int year, int month, int day);

// Fraction of the day elapsed at h:m:s.
Real DayFraction(int hour, int minute, int second);

// "Sunday" ... "Saturday" for a whole day number; nothing where the old formula gives no
// weekday (the caller keeps its text).
std::optional<std::string_view> DayName(Real dayNumber);

// "January" ... "December"; nothing for a month outside 1..12.
std::optional<std::string_view> MonthName(int month);

}  // namespace kv::engine
