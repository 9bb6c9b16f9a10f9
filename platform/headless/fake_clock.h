#pragma once

#include "platform/clock.h"

namespace kv::platform::headless {

// A clock that stands still until a test (or a wait) moves it on.
class FakeClock : public Clock {
 public:
  explicit FakeClock(const DateTime& start = {}) { Set(start); }
  DateTime Now() const override;
  void Set(const DateTime& t) override;
  std::int64_t MonotonicMs() const override { return monotonicMs_; }
  void SleepMs(int ms) override { Advance(ms); }
  void Advance(std::int64_t ms);

 private:
  std::int64_t epochMs_ = 0;
  std::int64_t monotonicMs_ = 0;
};

}  // namespace kv::platform::headless
