/*
 * Keeps wall time as epoch milliseconds plus a separate monotonic count; Set moves only the first,
 * while Advance moves both forward.
 */
#include "platform/headless/fake_clock.h"

namespace kv::platform::headless {

DateTime FakeClock::Now() const {
  return FromEpochMs(epochMs_);
}

void FakeClock::Set(const DateTime& t) {
  epochMs_ = ToEpochSeconds(t) * 1000 + t.hundredths * 10;
}

void FakeClock::Advance(std::int64_t ms) {
  if (ms <= 0) return;
  epochMs_ += ms;
  monotonicMs_ += ms;
}

}  // namespace kv::platform::headless
