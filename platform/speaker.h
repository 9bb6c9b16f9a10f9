#pragma once

namespace kv::platform {

class Clock;

// The PC speaker: Sound starts a tone, NoSound stops it, Wait lets the current tone
// (or silence) run for a time. A speaker without a sound device keeps the timing.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(int hz) = 0;
  virtual void NoSound() = 0;
  virtual void Wait(int ms) = 0;
};

}  // namespace kv::platform
