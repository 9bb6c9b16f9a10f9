/*
 * Writes a square wave into sample buffers, keeping its phase across calls so consecutive buffers
 * join without a break.
 */
#include "platform/terminal/square_wave.h"

#include <algorithm>

namespace kv::platform {

void SquareWave::Fill(std::span<std::int16_t> samples) {
  if (hz_ <= 0 || hz_ * 2 > sampleRate_) {
    std::fill(samples.begin(), samples.end(), std::int16_t{0});
    return;
  }
  for (std::int16_t& sample : samples) {
    sample = phase_ * 2 < sampleRate_ ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
    // At a sample rate of 8000 and 1000 Hz, phase steps by 1000 each sample: four high samples,
    // then four low.
    phase_ = (phase_ + hz_) % sampleRate_;
  }
}

}  // namespace kv::platform
