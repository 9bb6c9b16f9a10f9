#pragma once

#include <cstdint>

namespace kv::engine {

// The displayed UTC date and time: the system's date and time plus the ClockOffset.
struct UtcClock {
  std::uint16_t year = 0;
  std::uint16_t month = 1;       // 1..12
  std::uint16_t day = 1;         // 1..31
  std::uint16_t dayOfWeek = 0;   // as the system delivers it; the astronomy never reads it
  std::uint16_t hour = 0;        // 0..23
  std::uint16_t minute = 0;      // 0..59
  std::uint16_t second = 0;      // 0..59
  std::uint16_t hundredths = 0;  // as the system delivers it; never computed with

  friend bool operator==(const UtcClock&, const UtcClock&) = default;
};

// What is added, field by field with calendar carries, to the system clock to give the
// displayed UTC. The hours offset holds the configured PC-to-UTC hours plus the user's steps.
struct ClockOffset {
  std::int16_t years = 0;
  std::int16_t months = 0;
  std::int16_t days = 0;
  std::int16_t hours = 0;
  std::int16_t minutes = 0;
  std::int16_t seconds = 0;

  friend bool operator==(const ClockOffset&, const ClockOffset&) = default;
};

enum class ClockField { kYear, kMonth, kDay, kHour, kMinute, kSecond };

// The years the day count and the every-fourth-year leap rule hold for: the displayed
// time is kept within them.
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

enum class StepDirection { kForward, kBack };

// The engine never reads a clock: `systemNow` is the system's date and time as the platform
// delivers it, `utcHourOffset` the configured hours to add to it to get UTC.

// Rewrites the offsets so that clock + offset is a valid date and time of day.
void NormalizeClockOffset(const UtcClock& clock, ClockOffset& offset);

// Normalises the offsets against `clock`, then returns clock + offset.
UtcClock ApplyClockOffset(const UtcClock& clock, ClockOffset& offset);

// The displayed UTC for the system's date and time.
UtcClock ReadUtcClock(const UtcClock& systemNow, ClockOffset& offset);

// Rebuilds the hours offset from the configured UTC offset, one hour at a time.
void InitUtcOffset(const UtcClock& systemNow, int utcHourOffset, ClockOffset& offset);

// One step (+1 or -1) of one offset; the next application normalises it.
void StepClockField(ClockField field, int step, ClockOffset& offset);

// Moves the displayed minute to the next (or previous) :00 or :30; returns the displayed UTC.
UtcClock StepToHalfHour(StepDirection direction, const UtcClock& systemNow, ClockOffset& offset);

// All offsets back to zero, then the configured UTC offset.
void ResetToRealTime(const UtcClock& systemNow, int utcHourOffset, ClockOffset& offset);

// Makes the displayed time the PC's time: returns the date and time the platform must set
// the system clock to, and resets the offsets to real time against that new clock.
UtcClock CommitToPcClock(const UtcClock& displayed, int utcHourOffset, ClockOffset& offset);

}  // namespace kv::engine
