/*
 * Checks that SquareWave fills sample buffers with a square tone at the set frequency and full
 * amplitude. The phase carries across separate Fill calls, and invalid frequencies give silence.
 */
#include "platform/terminal/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kv::platform {
namespace {

// Counts the crossings between positive and non-positive samples, so a zero sample counts as the
// low side.
int SignChanges(const std::vector<std::int16_t>& samples) {
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++changes;
  }
  return changes;
}

TEST(SquareWaveTest, OneSecondHasTwoEdgesPerCycle) {
  for (int hz : {400, 500, 700, 900, 1234}) {
    SquareWave wave(48000);
    wave.SetFrequency(hz);
    std::vector<std::int16_t> samples(48000);
    wave.Fill(samples);
    // One second at 48000 Hz holds hz cycles of two edges each. The ±1 allows for where the first
    // edge falls.
    EXPECT_NEAR(SignChanges(samples), 2 * hz, 1) << hz;
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), SquareWave::kAmplitude);
    EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), -SquareWave::kAmplitude);
  }
}

TEST(SquareWaveTest, PhaseRunsOnAcrossWrites) {
  SquareWave whole(48000), pieces(48000);
  whole.SetFrequency(700);
  pieces.SetFrequency(700);
  std::vector<std::int16_t> expected(1000), actual(1000);
  whole.Fill(expected);
  // A split of 37 and 963 samples must match one fill of 1000, which shows the phase is not reset
  // at each call.
  pieces.Fill(std::span(actual).first(37));
  pieces.Fill(std::span(actual).subspan(37));
  EXPECT_EQ(actual, expected);
}

TEST(SquareWaveTest, SilenceForNoToneAndForTonesAboveHalfTheRate) {
  for (int hz : {0, 24001, -5}) {
    SquareWave wave(48000);
    wave.SetFrequency(hz);
    // The buffer starts as all 1s, so the check proves Fill overwrote every sample with 0. 24001
    // is above half of 48000.
    std::vector<std::int16_t> samples(480, 1);
    wave.Fill(samples);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](auto s) { return s == 0; })) << hz;
  }
}

}  // namespace
}  // namespace kv::platform
