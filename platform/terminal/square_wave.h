#pragma once

#include <cstdint>
#include <span>

namespace kv::platform {

// The PC speaker's tone as samples: a square wave whose phase runs on across calls, so
// a tone cut into many writes sounds as one. Frequency 0 (or above half the sample
// rate) is silence.
class SquareWave {
 public:
  static constexpr std::int16_t kAmplitude = 6000;

  explicit SquareWave(int sampleRate) : sampleRate_(sampleRate) {}
  void SetFrequency(int hz) { hz_ = hz; }
  void Fill(std::span<std::int16_t> samples);

 private:
  int sampleRate_;
  int hz_ = 0;
  // Position in the current period, in units of 1/(sampleRate * hz) of a second: whole
  // numbers only, so the pitch never drifts.
  std::int64_t phase_ = 0;
};

}  // namespace kv::platform
