/*
 * Converts calendar dates and times to the engine's day count and day fraction, and maps day
 * numbers and months to English names.
 */
#include "engine/day_count.h"

#include <array>
#include <cmath>

#include "engine/numeric.h"

namespace kv::engine {

Real DayNumber(int year, int month, int day) {
  const Real y = year;
  const Real m = month;
  // Worked: for 2000-01-01, Int((1+9)/12) is 0, and 734000 - 3500 + 30 + 1 - 676534 = 53997;
  // RoundTo leaves the whole number unchanged.
  const Real n = 367 * y - Int(7 * (y + Int((m + 9) / 12)) / 4) + Int(275 * m / 9) + day - 676534;
  return RoundTo(n, 10);
}

Real DayFraction(int hour, int minute, int second) {
  const int seconds = hour * 3600 + minute * 60 + second;
  // Worked: 6:00:00 is 21600 seconds, giving 0.25.
  return seconds / 86400.0L;
}

std::optional<std::string_view> DayName(Real dayNumber) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // For 53997, Int(53997/7) = 7713, so b = 53997 + 1 - 53991 = 7, Saturday. A negative day number,
  // which Int truncates toward zero, or a fraction that lround carries up, can push b outside
  // 1..7.
  const long b = std::lround(dayNumber) + 1 - 7 * static_cast<long>(Int(dayNumber / 7));
  if (b < 1 || b > 7) return std::nullopt;
  return kNames[b - 1];
}

std::optional<std::string_view> MonthName(int month) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return std::nullopt;
  return kNames[month - 1];
}

}  // namespace kv::engine
