/*
 * Tests the Morse timing and sound: SetMorseTiming derives the unit length from the speed, and
 * MorseWord and MorseWordSpace play tones and silences on the headless speaker, which records them
 * as spans of pitch and milliseconds.
 */
#include "screen/morse.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"

namespace kv::screen {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;
using Spans = std::vector<SoundSpan>;

TEST(Morse, UnitFromSpeedWithFallbackForZero) {
  struct Case {
    int speed, unit;
  } cases[] = {{20, 60}, {12, 100}, {25, 48}, {7, 171}, {1, 1200}, {0, 60}, {-5, 60}};
  for (const Case& c : cases) EXPECT_EQ(SetMorseTiming(700, c.speed).unitMs, c.unit) << c.speed;
  EXPECT_EQ(SetMorseTiming(700, 20).pitchHz, 700);
}

TEST(Morse, LettersAndWordsKeepTheirTiming) {
  const MorseTiming timing = SetMorseTiming(800, 20);
  struct Case {
    const char* word;
    Spans spans;
  } cases[] = {
      {"E", {{800, 60}, {0, 180}}},
      {"T", {{800, 180}, {0, 180}}},
      {"NF",
       {{800, 180},
        {0, 60},
        {800, 60},
        {0, 180},  // N
        {800, 60},
        {0, 60},
        {800, 60},
        {0, 60},
        {800, 180},
        {0, 60},  // F ..-
        {800, 60},
        {0, 180}}},  // .
      {"?",
       {{800, 60},
        {0, 60},
        {800, 60},
        {0, 60},
        {800, 180},
        {0, 60},
        {800, 180},
        {0, 60},
        {800, 60},
        {0, 60},
        {800, 60},
        {0, 180}}},
  };
  for (const Case& c : cases) {
    HeadlessMachine m;
    MorseWord(m.pc, timing, c.word);
    EXPECT_EQ(m.speaker.Spans(), c.spans) << c.word;
  }
}

TEST(Morse, WordSpaceIsFourUnitsOfSilence) {
  HeadlessMachine m;
  MorseWord(m.pc, SetMorseTiming(600, 20), "E");
  MorseWordSpace(m.pc, SetMorseTiming(600, 20));
  // The letter's trailing 180 and the word space's 240 show as one 420 ms silence, seven units in
  // all.
  EXPECT_EQ(m.speaker.Spans(), (Spans{{600, 60}, {0, 420}}));
}

}  // namespace
}  // namespace kv::screen
