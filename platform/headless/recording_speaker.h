#pragma once

#include <vector>

#include "platform/headless/fake_clock.h"
#include "platform/speaker.h"

namespace kv::platform::headless {

// One stretch of sound: a tone (hz > 0) or silence (hz = 0) lasting ms.
struct SoundSpan {
  int hz = 0;
  int ms = 0;
  bool operator==(const SoundSpan&) const = default;
};

// Records what the speaker played, span by span, and lets the fake clock run meanwhile.
class RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(FakeClock& clock) : clock_(clock) {}
  void Sound(int hz) override { hz_ = hz; }
  void NoSound() override { hz_ = 0; }
  void Wait(int ms) override;

  // Adjacent spans of the same pitch are joined.
  const std::vector<SoundSpan>& Spans() const { return spans_; }
  void Clear() { spans_.clear(); }

 private:
  FakeClock& clock_;
  int hz_ = 0;
  std::vector<SoundSpan> spans_;
};

}  // namespace kv::platform::headless
