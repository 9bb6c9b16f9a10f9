#pragma once

#include <string>

#include "platform/speaker.h"
#include "platform/terminal/square_wave.h"

struct _snd_pcm;

namespace kv::platform {

// The PC speaker through ALSA: Wait plays the current tone (or silence) for its time
// with blocking writes, so the sound card paces Morse code. Without a sound device
// Wait sleeps the same time and the timing holds all the same.
class AlsaSpeaker : public Speaker {
 public:
  static constexpr int kSampleRate = 48000;

  explicit AlsaSpeaker(const std::string& device = "default");
  ~AlsaSpeaker() override;
  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  bool HasDevice() const { return pcm_ != nullptr; }

  void Sound(int hz) override { wave_.SetFrequency(hz); }
  void NoSound() override { wave_.SetFrequency(0); }
  void Wait(int ms) override;

 private:
  bool Play(long frames);
  void Close();

  _snd_pcm* pcm_ = nullptr;
  SquareWave wave_{kSampleRate};
};

}  // namespace kv::platform
