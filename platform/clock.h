#pragma once

#include <cstdint>

namespace kv::platform {

// A local calendar date and time as the PC's date and time services deliver it.
struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int dayOfWeek = 6;  // 0 Sunday .. 6 Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  bool operator==(const DateTime&) const = default;
};

// The PC clock. The program never sets the system clock: setting it keeps a correction
// that later readings include, for the rest of the run.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  virtual void Set(const DateTime& t) = 0;
  // Milliseconds on a steady counter, for waits and pacing.
  virtual std::int64_t MonotonicMs() const = 0;
  virtual void SleepMs(int ms) = 0;
};

// Seconds since 1970-01-01 for a calendar date and time taken as UTC, and back.
std::int64_t ToEpochSeconds(const DateTime& t);
DateTime FromEpochSeconds(std::int64_t seconds, int hundredths = 0);
// Milliseconds since 1970-01-01 (before it too) to the date, time and hundredths.
DateTime FromEpochMs(std::int64_t ms);

}  // namespace kv::platform
