/*
 * Turns letters into Morse tones and pauses on the machine's speaker, with the dot length taken
 * from a words-per-minute speed.
 */
#include "screen/morse.h"

#include <cmath>
#include <string_view>

namespace kv::screen {

namespace {
std::string_view Elements(char letter) {
  static constexpr std::string_view kLetters[26] = {
      ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
      ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
      "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
  static constexpr std::string_view kDigits[10] = {"-----", ".----", "..---", "...--", "....-",
                                                   ".....", "-....", "--...", "---..", "----."};
  // Only upper-case letters, digits and '?' have elements; anything else, lower case included,
  // gives an empty run and sends nothing.
  if (letter >= 'A' && letter <= 'Z') return kLetters[letter - 'A'];
  if (letter >= '0' && letter <= '9') return kDigits[letter - '0'];
  if (letter == '?') return "..--..";
  return {};
}
}  // namespace

MorseTiming SetMorseTiming(int toneHz, int speedWpm) {
  const int speed = speedWpm >= 1 ? speedWpm : kFallbackMorseSpeed;
  // At 20 wpm the unit is 1200 / 20 = 60 ms; at 13 wpm, 92.3 rounds to 92 ms.
  return {static_cast<int>(std::lround(1200.0 / speed)), toneHz};
}

void MorseLetter(platform::Machine& pc, const MorseTiming& timing, char letter) {
  const std::string_view elements = Elements(letter);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    pc.Tone(timing.pitchHz, elements[i] == '-' ? 3 * timing.unitMs : timing.unitMs);
    // After the last element comes 3u, the letter gap: "A" sends u of tone, a u pause, 3u of tone
    // and a 3u pause, 8u in all.
    pc.Delay(i + 1 < elements.size() ? timing.unitMs : 3 * timing.unitMs);
  }
}

void MorseWord(platform::Machine& pc, const MorseTiming& timing, std::string_view word) {
  for (char letter : word) MorseLetter(pc, timing, letter);
}

void MorseWordSpace(platform::Machine& pc, const MorseTiming& timing) {
  pc.Delay(4 * timing.unitMs);
}

}  // namespace kv::screen
