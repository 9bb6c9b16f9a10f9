/*
 * Names and flips the transmit sides. When automatic selection is on, fills in the period length
 * and first side from the band.
 */
#include "skeds/sequence_settings.h"

namespace kv::skeds {

std::string_view SideText(SequenceSide side) {
  switch (side) {
    case SequenceSide::kEast:
      return "EAST";
    case SequenceSide::kWest:
      return "WEST";
    case SequenceSide::kNone:
      break;
  }
  // kNone, like any value not matched above, gives an empty view.
  return {};
}

SequenceSide OtherSide(SequenceSide side) {
  switch (side) {
    case SequenceSide::kEast:
      return SequenceSide::kWest;
    case SequenceSide::kWest:
      return SequenceSide::kEast;
    case SequenceSide::kNone:
      break;
  }
  return SequenceSide::kNone;
}

void ApplyAutomaticSelection(SequenceSettings& settings, int bandMhz) {
  if (!settings.automatic) return;
  if (bandMhz == 144) {
    settings.lengthSeconds = kTwoMinuteSequence;
    settings.firstSide = SequenceSide::kEast;
  } else if (bandMhz == 432) {
    settings.lengthSeconds = kTwoAndAHalfMinuteSequence;
    settings.firstSide = SequenceSide::kWest;
  }
}

engine::Real SequenceLengthMinutes(const SequenceSettings& settings) {
  // Worked: 150 seconds gives 2.5 minutes. The cast keeps integer division from giving 2.
  return static_cast<engine::Real>(settings.lengthSeconds) / 60;
}

}  // namespace kv::skeds
