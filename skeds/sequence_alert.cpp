/*
 * Announces a new transmit period once per change. The graphics hook or the text banner shows the
 * side, and then the side is sent in Morse. In text mode the saved screen comes back afterwards.
 */
#include "skeds/sequence_alert.h"

#include "screen/window_state.h"
#include "skeds/sequence_banner.h"

namespace kv::skeds {

void SequenceAlert(platform::Machine& pc, const SequenceSettings& settings,
                   const SequenceState& state, bool liveClock, const screen::MorseTiming& morse,
                   const GraphicsSequenceAlert& graphicsAlert) {
  if (!state.periodChanged || !settings.alerts || !liveClock) return;
  if (graphicsAlert) {
    graphicsAlert(state.side);
    screen::MorseWord(pc, morse, SideText(state.side));
    return;
  }
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  DrawSequenceBanner(pc, state.side);
  // The banner is presented before the Morse, so it is on screen while the side is sent.
  pc.Present();
  screen::MorseWord(pc, morse, SideText(state.side));
  screen::RestoreScreen(pc, saved);
}

}  // namespace kv::skeds
