#pragma once

#include <string_view>

#include "engine/real.h"

namespace kv::skeds {

// The side that transmits in a period; kNone until a first side has been chosen.
enum class SequenceSide { kNone, kEast, kWest };

// "EAST", "WEST" or empty.
std::string_view SideText(SequenceSide side);
// EAST for WEST and WEST for EAST; an unchosen side stays unchosen.
SequenceSide OtherSide(SequenceSide side);

// Period lengths in whole seconds, so that period starts can be computed exactly.
inline constexpr int kOneMinuteSequence = 60;
inline constexpr int kTwoMinuteSequence = 120;
inline constexpr int kTwoAndAHalfMinuteSequence = 150;

// The operator's sequence settings; the start values are those of every program start.
struct SequenceSettings {
  bool alerts = false;    // the EAST/WEST announcements (also toggled by Alt+A)
  int lengthSeconds = 0;  // 60, 120 or 150; 0 until automatic selection or the operator sets it
  bool automatic = true;
  SequenceSide firstSide = SequenceSide::kNone;  // the side of the period starting on the hour
};

// Automatic selection, when it is on: 144 MHz gives 2.0 minutes with EAST first, 432 MHz
// 2.5 minutes with WEST first; other bands change nothing.
void ApplyAutomaticSelection(SequenceSettings& settings, int bandMhz);

// The length in minutes as the screens show it (1.0, 2.0, 2.5; 0 while unset).
engine::Real SequenceLengthMinutes(const SequenceSettings& settings);

}  // namespace kv::skeds
