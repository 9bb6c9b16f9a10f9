/*
 * Gives local wall time shifted by a correction the program can set, leaving the system clock
 * untouched. Set stores the difference between the wanted time and the real clock, and Now adds it
 * back before converting to local time. MonotonicMs and SleepMs ignore the correction.
 */
#include "platform/system_clock.h"

#include <time.h>

namespace kv::platform {

namespace {
std::int64_t RealtimeMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  // Whole milliseconds since the epoch; the sub-millisecond remainder is dropped.
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Seconds east of UTC of the local time zone at the given instant.
std::int64_t LocalOffsetSeconds(time_t at) {
  tm local{};
  localtime_r(&at, &local);
  return local.tm_gmtoff;
}
}  // namespace

DateTime SystemClock::Now() const {
  const std::int64_t ms = RealtimeMs() + correctionMs_;
  const DateTime utc = FromEpochMs(ms);
  const auto seconds = static_cast<time_t>(ToEpochSeconds(utc));
  // The zone offset is taken at the corrected instant, so daylight saving follows the time shown
  // rather than the real one.
  return FromEpochMs(ms + LocalOffsetSeconds(seconds) * 1000);
}

void SystemClock::Set(const DateTime& t) {
  const std::int64_t localSeconds = ToEpochSeconds(t);
  const std::int64_t utcSeconds =
      localSeconds - LocalOffsetSeconds(static_cast<time_t>(localSeconds));
  // E.g. with t set 1000 ms ahead of the real clock, correctionMs_ is 1000 and Now keeps returning
  // times 1000 ms ahead as the clock moves.
  correctionMs_ = utcSeconds * 1000 + t.hundredths * 10 - RealtimeMs();
}

std::int64_t SystemClock::MonotonicMs() const {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void SystemClock::SleepMs(int ms) {
  if (ms <= 0) return;
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  // nanosleep writes the unslept rest into ts, so after an interruption only the remainder is
  // slept.
  while (nanosleep(&ts, &ts) != 0) {
  }
}

}  // namespace kv::platform
