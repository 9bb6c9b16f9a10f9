#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "shell/configuration.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/session.h"
#include "shell/system_clock_reading.h"
#include "tests/shell/session_fixture.h"

namespace kv::shell {

// The tracking console on a scripted PC: QQ1EME at 42 N 71 W (FN42), UTC on the clock.
class ConsoleFixture : public ::testing::Test {
 protected:
  void Start(const platform::DateTime& at, int band = 144) {
    m.clock.Set(at);
    session.config = ParseConfiguration(test::Configuration(band));
    session.station1.degrees = {42.0L, 71.0L};
    session.station1.radians = {engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
    ResetSession(session);
    session.morse = screen::SetMorseTiming(700, 20);
    DrawMainScreen(m.pc, session.station1.call, session.station1.grid);
    engine::InitUtcOffset(SystemNow(m.pc), session.config.utcOffset, session.clockOffset);
  }
  // One pass with a key already typed (or none).
  void Pass(std::uint8_t ch = 0xFF, std::uint8_t scanCode = 0) {
    if (ch != 0xFF) m.pc.StuffKey(ch, scanCode);
    RealtimePass(m.pc, session);
  }
  void Extended(std::uint8_t scanCode) { Pass(0, scanCode); }

  platform::headless::HeadlessMachine m;
  Session session;
};

}  // namespace kv::shell
