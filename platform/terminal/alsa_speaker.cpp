/*
 * Plays the speaker's square wave through an ALSA playback device, mono 16-bit at 48 kHz, so each
 * Wait blocks about as long as its samples take to play. When the device cannot be opened or
 * configured, or fails during a write, pcm_ is null and Wait sleeps instead.
 */
#include "platform/terminal/alsa_speaker.h"

#include <alsa/asoundlib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>

namespace kv::platform {
namespace {

// ALSA reports failures on stderr, which is the operator's screen: keep it quiet.
void QuietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyMicroseconds = 50000;
constexpr long kChunkFrames = 480;

}  // namespace

AlsaSpeaker::AlsaSpeaker(const std::string& device) {
  // Installed before the open, so a failed open prints nothing either.
  snd_lib_error_set_handler(QuietAlsaErrors);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
  // One channel, software resampling allowed, and 50 ms latency, which bounds how far the blocking
  // writes run ahead of what is heard.
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                         kLatencyMicroseconds) < 0) {
    snd_pcm_close(pcm);
    return;
  }
  pcm_ = pcm;
}

AlsaSpeaker::~AlsaSpeaker() {
  Close();
}

void AlsaSpeaker::Close() {
  if (pcm_ == nullptr) return;
  // Drain lets queued samples finish before the close.
  snd_pcm_drain(pcm_);
  snd_pcm_close(pcm_);
  pcm_ = nullptr;
}

void AlsaSpeaker::Wait(int ms) {
  if (ms <= 0) return;
  // E.g. 60 ms at 48000 Hz is 2880 frames, six chunks of 480.
  long frames = static_cast<long>(ms) * kSampleRate / 1000;
  if (pcm_ != nullptr && Play(frames)) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool AlsaSpeaker::Play(long frames) {
  std::array<std::int16_t, kChunkFrames> chunk{};
  while (frames > 0) {
    long count = std::min(frames, kChunkFrames);
    wave_.Fill(std::span(chunk.data(), static_cast<std::size_t>(count)));
    snd_pcm_sframes_t written = snd_pcm_writei(pcm_, chunk.data(), count);
    // recover handles an underrun or suspend; its silent flag 1 keeps it from printing.
    if (written < 0) written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
    if (written < 0) {
      // The device is gone; the caller sleeps for this wait, later waits only sleep.
      snd_pcm_close(pcm_);
      pcm_ = nullptr;
      return false;
    }
    frames -= written;
  }
  return true;
}

}  // namespace kv::platform
