#pragma once

#include "platform/clock.h"

namespace kv::platform {

// The computer's local time, plus the correction the program sets in place of the
// system clock (which it never changes).
class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  void Set(const DateTime& t) override;
  std::int64_t MonotonicMs() const override;
  void SleepMs(int ms) override;

 private:
  std::int64_t correctionMs_ = 0;
};

}  // namespace kv::platform
