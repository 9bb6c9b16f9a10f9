/*
 * On each clock tick, works out which period of the UTC day the time falls in and which side
 * transmits in it, and flags a change from the last tick's period.
 */
#include "skeds/sequence_tick.h"

namespace kv::skeds {

int SequencePeriod(int secondsOfDay, int lengthSeconds) {
  // Worked: 10:01:30 with 150-second periods is 36090 / 150 = period 240.
  return secondsOfDay / lengthSeconds;
}

void SequenceTick(SequenceSettings& settings, SequenceState& state, int bandMhz,
                  const engine::UtcClock& utc) {
  // Cleared first, so every early return reports no change.
  state.periodChanged = false;
  if (bandMhz != 144 && bandMhz != 432) return;
  ApplyAutomaticSelection(settings, bandMhz);
  // This guard also keeps SequencePeriod from dividing by a length of 0.
  if (settings.lengthSeconds <= 0 || settings.firstSide == SequenceSide::kNone) return;

  const int secondsOfDay = utc.hour * 3600 + utc.minute * 60 + utc.second;
  const int period = SequencePeriod(secondsOfDay, settings.lengthSeconds);
  // Even periods belong to the first side. With EAST first, period 240 is EAST and 241 is WEST.
  state.side = period % 2 == 0 ? settings.firstSide : OtherSide(settings.firstSide);
  state.periodChanged = period != state.period;
  state.period = period;
}

}  // namespace kv::skeds
