#pragma once

#include <functional>

#include "platform/machine.h"
#include "screen/morse.h"
#include "skeds/sequence_settings.h"
#include "skeds/sequence_tick.h"

namespace kv::skeds {

// The graphics display's own announcement of a new period (graphics mode only).
using GraphicsSequenceAlert = std::function<void(SequenceSide side)>;

// Announces a change of period when the last tick found one, the alerts are on and the
// displayed time follows the PC clock: in text mode the banner over a saved screen, then
// the side in Morse, then the screen back; in graphics mode `graphicsAlert` replaces the
// banner.
void SequenceAlert(platform::Machine& pc, const SequenceSettings& settings,
                   const SequenceState& state, bool liveClock, const screen::MorseTiming& morse,
                   const GraphicsSequenceAlert& graphicsAlert = {});

}  // namespace kv::skeds
