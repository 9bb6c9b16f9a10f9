/*
 * Turns each Wait into a sound span at the current pitch and moves the fake clock on by the same
 * time.
 */
#include "platform/headless/recording_speaker.h"

namespace kv::platform::headless {

void RecordingSpeaker::Wait(int ms) {
  if (ms <= 0) return;
  if (!spans_.empty() && spans_.back().hz == hz_) {
    spans_.back().ms += ms;
  } else {
    spans_.push_back({hz_, ms});
  }
  clock_.Advance(ms);
}

}  // namespace kv::platform::headless
