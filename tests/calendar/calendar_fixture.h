#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/calendar_settings.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "screen/morse.h"
#include "stations/station_fix.h"

namespace kv::calendar::test {

namespace scan = platform::scan;
using platform::key::kEnter;
using platform::key::kEsc;

// A scripted PC, settings for station QQ1EME at FN42 on 144 MHz with audio alerts on, and
// a help hook that keeps a copy of the screen each time it is asked for a topic.
struct CalendarTest : ::testing::Test {
  CalendarTest() {
    settings.bandMhz = 144;
    settings.ownCall = "QQ1EME";
    settings.ownGrid = "FN42";
    settings.pageLength = 60;
    settings.utcHourOffset = 5;
    settings.audioAlertsOn = true;
    settings.morse = screen::SetMorseTiming(800, 20);
    settings.cursor = {6, 7};
    settings.help.topic = [this](std::string_view topic) {
      helpTopics.emplace_back(topic);
      helpScreens.push_back(m.pc.screen);
    };
    settings.systemNow = [this] {
      const platform::DateTime t = m.pc.Now();
      auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
      return engine::UtcClock{u16(t.year), u16(t.month),  u16(t.day),    u16(t.dayOfWeek),
                              u16(t.hour), u16(t.minute), u16(t.second), u16(t.hundredths)};
    };
  }

  // The text of a screen kept by the help hook.
  static std::string Text(const platform::TextScreen& screen, int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(screen.Char(column + i, row));
    return text;
  }

  std::vector<platform::headless::SoundSpan> MorseSpans(std::string_view word) const {
    platform::headless::HeadlessMachine other;
    screen::MorseWord(other.pc, settings.morse, word);
    return other.speaker.Spans();
  }

  void Key(std::uint8_t ch) { m.script.Key(ch); }
  void Extended(std::uint8_t code) { m.script.ExtendedKey(code); }
  void Help() { Extended(scan::kShiftF1); }

  platform::headless::HeadlessMachine m{{2026, 2, 15, 0, 21, 17, 0, 0}};
  CalendarSettings settings;
  stations::StationFix station1 = stations::MakeStationFix("QQ1EME", "FN42", {42.5L, 71.0L});
  std::vector<std::string> helpTopics;
  std::vector<platform::TextScreen> helpScreens;
};

}  // namespace kv::calendar::test
