/*
 * Builds clock values and steps them by one minute or one day. A minute step that wraps past 23:59
 * hands over to the day step, which carries through month and year using MonthLength; the retreat
 * functions mirror this with borrows.
 */
#include "engine/clock_steps.h"

namespace kv::engine {

UtcClock ClockAt(int year, int month, int day, int hour, int minute) {
  auto field = [](int value) { return static_cast<std::uint16_t>(value); };
  UtcClock t;
  t.year = field(year);
  t.month = field(month);
  t.day = field(day);
  t.hour = field(hour);
  t.minute = field(minute);
  return t;
}

// Precondition: month in 1..12, since it indexes the table directly. Example: MonthLength(2, 2024)
// is 29, while MonthLength(2, 2023) falls through to the table's 28.
int MonthLength(int month, int year) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return kLengths[month - 1];
}

// Example: 31 December 1999 fails the first test, resets day and month, and gives 1 January 2000.
void AdvanceDay(UtcClock& clock) {
  if (clock.day < MonthLength(clock.month, clock.year)) {
    ++clock.day;
    return;
  }
  clock.day = 1;
  if (clock.month < 12) {
    ++clock.month;
    return;
  }
  clock.month = 1;
  ++clock.year;
}

void AdvanceMinute(UtcClock& clock) {
  if (clock.minute < 59) {
    ++clock.minute;
    return;
  }
  clock.minute = 0;
  if (clock.hour < 23) {
    ++clock.hour;
    return;
  }
  clock.hour = 0;
  // Only the wrap from 23:59 reaches the day step, so 23:59 on 28 February 2023 becomes 00:00 on 1
  // March.
  AdvanceDay(clock);
}

void RetreatDay(UtcClock& clock) {
  if (clock.day > 1) {
    --clock.day;
    return;
  }
  if (clock.month > 1) {
    --clock.month;
  } else {
    clock.month = 12;
    --clock.year;
  }
  // The month and year move first so that the day becomes the length of the month now reached: 1
  // March 2024 becomes 29 February 2024.
  clock.day = static_cast<std::uint16_t>(MonthLength(clock.month, clock.year));
}

void RetreatMinute(UtcClock& clock) {
  if (clock.minute > 0) {
    --clock.minute;
    return;
  }
  clock.minute = 59;
  if (clock.hour > 0) {
    --clock.hour;
    return;
  }
  clock.hour = 23;
  RetreatDay(clock);
}

}  // namespace kv::engine
