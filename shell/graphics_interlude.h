#pragma once

#include <functional>

namespace kv::shell {

// Text screens opened from the graphics tracking mode (the sked search, the search
// parameters panel) run on the text screen: the graphics display saves its image and
// closes for them, and opens again with its image afterwards. The graphics display fills
// these in; without them graphics mode is only a flag.
struct GraphicsInterlude {
  std::function<void()> leave;   // save the graphics image, close the graphics display
  std::function<void()> resume;  // open the graphics display, restore the saved image
};

// Leaves graphics mode for a text screen when it is on (the flag goes off); returns
// whether it was on.
inline bool LeaveGraphicsForText(bool& graphicsMode, const GraphicsInterlude& interlude) {
  if (!graphicsMode) return false;
  if (interlude.leave) interlude.leave();
  graphicsMode = false;
  return true;
}

// Back to graphics mode after a text screen, when it was on before.
inline void ReturnToGraphics(bool& graphicsMode, const GraphicsInterlude& interlude, bool wasOn) {
  if (!wasOn) return;
  graphicsMode = true;
  if (interlude.resume) interlude.resume();
}

}  // namespace kv::shell
