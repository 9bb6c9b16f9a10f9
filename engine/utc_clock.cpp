#include "engine/utc_clock.h"

#include <cstdlib>

#include "engine/clock_steps.h"

namespace kv::engine {
namespace {

// Carries by the field's range rather than re-basing to zero, so that a clock that moved on
// by more than one unit between two applications (a long dialog) still shows the right time.
void CarryByRange(int field, int& offset, int& higherOffset, int range) {
  if (field + offset > range - 1) {
    ++higherOffset;
    offset -= range;
  }
  if (field + offset < 0) {
    --higherOffset;
    offset += range;
  }
}

// The working copy of the offsets, widened so that the sums cannot overflow.
struct WideOffset {
  int years, months, days, hours, minutes, seconds;
};

void WrapMonthBelow(int month, WideOffset& o) {
  if (month + o.months < 1) {
    --o.years;
    o.months += 12;
  }
}

void BorrowDay(const UtcClock& clock, WideOffset& o) {
  if (clock.day + o.days >= 1) return;
  --o.months;
  WrapMonthBelow(clock.month, o);
  o.days += MonthLength(clock.month + o.months, clock.year + o.years);
}

void CarryDay(const UtcClock& clock, WideOffset& o) {
  // Ascending, so a day carried into the next month is checked against that month too. An
  // impossible date (31 February after a month step) moves on to the first of the next
  // month; for a clock crossing midnight at a month's end that is the same as carrying by
  // the month's length.
  for (int m = 1; m <= 12; ++m) {
    const int length = MonthLength(m, clock.year + o.years);
    if (clock.month + o.months == m && clock.day + o.days > length) {
      ++o.months;
      o.days = 1 - clock.day;
    }
  }
}

void CarryMonth(const UtcClock& clock, WideOffset& o) {
  if (clock.month + o.months > 12) {
    ++o.years;
    o.months -= 12;
  }
}

std::uint16_t Add(std::uint16_t field, std::int16_t offset) {
  return static_cast<std::uint16_t>(field + offset);
}

}  // namespace

void NormalizeClockOffset(const UtcClock& clock, ClockOffset& offset) {
  WideOffset o{offset.years, offset.months,  offset.days,
               offset.hours, offset.minutes, offset.seconds};
  CarryByRange(clock.second, o.seconds, o.minutes, 60);
  CarryByRange(clock.minute, o.minutes, o.hours, 60);
  CarryByRange(clock.hour, o.hours, o.days, 24);
  BorrowDay(clock, o);
  // A plain month step back from January keeps the day (15 January gives 15 December).
  WrapMonthBelow(clock.month, o);
  CarryDay(clock, o);
  CarryMonth(clock, o);
  offset = ClockOffset{static_cast<std::int16_t>(o.years),   static_cast<std::int16_t>(o.months),
                       static_cast<std::int16_t>(o.days),    static_cast<std::int16_t>(o.hours),
                       static_cast<std::int16_t>(o.minutes), static_cast<std::int16_t>(o.seconds)};
}

UtcClock ApplyClockOffset(const UtcClock& clock, ClockOffset& offset) {
  NormalizeClockOffset(clock, offset);
  UtcClock shown = clock;
  shown.second = Add(clock.second, offset.seconds);
  shown.minute = Add(clock.minute, offset.minutes);
  shown.hour = Add(clock.hour, offset.hours);
  shown.day = Add(clock.day, offset.days);
  shown.month = Add(clock.month, offset.months);
  shown.year = Add(clock.year, offset.years);
  return shown;
}

UtcClock ReadUtcClock(const UtcClock& systemNow, ClockOffset& offset) {
  return ApplyClockOffset(systemNow, offset);
}

void InitUtcOffset(const UtcClock& systemNow, int utcHourOffset, ClockOffset& offset) {
  // Hour by hour, so that every carry crosses its boundary by one unit only.
  const int step = utcHourOffset > 0 ? 1 : -1;
  offset.hours = 0;
  for (int i = 0; i < std::abs(utcHourOffset); ++i) {
    offset.hours = static_cast<std::int16_t>(offset.hours + step);
    ApplyClockOffset(systemNow, offset);
  }
}

void StepClockField(ClockField field, int step, ClockOffset& offset) {
  std::int16_t* target = nullptr;
  switch (field) {
    case ClockField::kYear:
      target = &offset.years;
      break;
    case ClockField::kMonth:
      target = &offset.months;
      break;
    case ClockField::kDay:
      target = &offset.days;
      break;
    case ClockField::kHour:
      target = &offset.hours;
      break;
    case ClockField::kMinute:
      target = &offset.minutes;
      break;
    case ClockField::kSecond:
      target = &offset.seconds;
      break;
  }
  *target = static_cast<std::int16_t>(*target + step);
}

UtcClock StepToHalfHour(StepDirection direction, const UtcClock& systemNow, ClockOffset& offset) {
  const bool forward = direction == StepDirection::kForward;
  UtcClock shown = ReadUtcClock(systemNow, offset);
  // Standing on :00 or :30 already, at least one step is made.
  int minute = shown.minute;
  if (minute == 0) minute = forward ? 1 : 59;
  if (minute == 30) minute = forward ? 31 : 29;
  while (minute != 0 && minute != 30) {
    offset.minutes = static_cast<std::int16_t>(offset.minutes + (forward ? 1 : -1));
    shown = ReadUtcClock(systemNow, offset);
    minute = shown.minute;
  }
  return shown;
}

void ResetToRealTime(const UtcClock& systemNow, int utcHourOffset, ClockOffset& offset) {
  offset = ClockOffset{};
  InitUtcOffset(systemNow, utcHourOffset, offset);
}

UtcClock CommitToPcClock(const UtcClock& displayed, int utcHourOffset, ClockOffset& offset) {
  offset = ClockOffset{};
  offset.hours = static_cast<std::int16_t>(-utcHourOffset);
  const UtcClock pcTime = ApplyClockOffset(displayed, offset);
  ResetToRealTime(pcTime, utcHourOffset, offset);
  return pcTime;
}

}  // namespace kv::engine
