#pragma once

#include <string_view>

#include "platform/machine.h"
#include "screen/morse.h"

namespace kv::skeds {

// The Morse words of the schedule screens (E, S O F, D S, N R), sent only while the
// configured audio alerts are "On".
struct SkedAlerts {
  bool audioAlertsOn = false;
  screen::MorseTiming morse;

  void Send(platform::Machine& pc, std::string_view word) const {
    if (audioAlertsOn) screen::MorseWord(pc, morse, word);
  }
};

}  // namespace kv::skeds
