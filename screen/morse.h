#pragma once

#include <string_view>

#include "platform/machine.h"

namespace kv::screen {

// Morse alert timing: the unit u in milliseconds and the pitch in Hz. A dot is u of tone,
// a dash 3u, the gap inside a letter u, after a letter 3u, a word space 4u more.
struct MorseTiming {
  int unitMs = 60;
  int pitchHz = 800;
};

// Words per minute the alerts fall back to when the configured speed is unusable (0 or
// negative cannot give a dot length).
inline constexpr int kFallbackMorseSpeed = 20;

// u = round(1200 / speed).
MorseTiming SetMorseTiming(int toneHz, int speedWpm);

// Sends one letter ('A'-'Z', '0'-'9' or '?') with its closing letter gap; other
// characters are skipped.
void MorseLetter(platform::Machine& pc, const MorseTiming& timing, char letter);
// Sends the letters of a word, each with its letter gap.
void MorseWord(platform::Machine& pc, const MorseTiming& timing, std::string_view word);
void MorseWordSpace(platform::Machine& pc, const MorseTiming& timing);

}  // namespace kv::screen
