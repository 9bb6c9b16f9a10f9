#include "platform/terminal/alsa_speaker.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kv::platform {
namespace {

using Clock = std::chrono::steady_clock;

// Without a device the waits still take their time (Morse timing), and ALSA's
// complaints never reach the screen.
TEST(AlsaSpeakerTest, MissingDeviceKeepsTimingQuietly) {
  ::testing::internal::CaptureStderr();
  AlsaSpeaker speaker("kv_no_such_device");
  EXPECT_FALSE(speaker.HasDevice());
  speaker.Sound(900);
  auto start = Clock::now();
  speaker.Wait(60);
  speaker.NoSound();
  speaker.Wait(40);
  auto elapsed = Clock::now() - start;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_GE(elapsed, std::chrono::milliseconds(100));
}

// ALSA's null device accepts samples like a sound card: the tone path runs.
TEST(AlsaSpeakerTest, PlaysThroughAnOpenDevice) {
  ::testing::internal::CaptureStderr();
  {
    AlsaSpeaker speaker("null");
    ASSERT_TRUE(speaker.HasDevice());
    speaker.Sound(700);
    speaker.Wait(30);
    speaker.NoSound();
    speaker.Wait(0);
    speaker.Wait(10);
    EXPECT_TRUE(speaker.HasDevice());
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kv::platform
