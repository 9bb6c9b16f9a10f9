#pragma once

#include "engine/utc_clock.h"
#include "skeds/sequence_settings.h"

namespace kv::skeds {

// Where the sequences stand at the last tick.
struct SequenceState {
  int period = -1;  // index of the period since 00:00 UTC; -1 makes the next tick a change
  SequenceSide side = SequenceSide::kNone;  // transmitting in the current period
  bool periodChanged = false;
};

// The index of the period holding `secondsOfDay`, periods counted from 00:00. Whole
// seconds keep every period start exact, which a day fraction divided by a period in days
// does not (00:10:00 with 2-minute periods would land in period 4).
int SequencePeriod(int secondsOfDay, int lengthSeconds);

// One tick of the realtime clock, before the screen update. Only bands 144 and 432 run
// sequences; on other bands, and while no length or first side is chosen, nothing changes
// but the period-changed flag, which is cleared.
void SequenceTick(SequenceSettings& settings, SequenceState& state, int bandMhz,
                  const engine::UtcClock& utc);

}  // namespace kv::skeds
