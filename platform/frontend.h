#pragma once

#include <chrono>

#include "platform/key_ring.h"
#include "platform/text_screen.h"

namespace kv::platform {

// What shows the text screen and delivers keys: a real terminal, or a test script.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Shows the screen as it stands. Called often; cheap when nothing changed.
  virtual void Present(const TextScreen& screen) = 0;

  // Moves input that has arrived into the keyboard ring. Waits up to `timeout` for
  // something to happen (a key, a resize, a clock step in tests); 0 never waits.
  // Keys that do not fit the ring are dropped, as the BIOS drops them.
  virtual void Poll(KeyRing& keys, std::chrono::milliseconds timeout) = 0;

  // Hands the real terminal to another program (leaves raw mode and the alternate screen,
  // and shows the last presented screen on the cleared normal one for the program to
  // start on) and takes it back afterwards (modes the program may have left undone, raw
  // mode again, the whole screen repainted). Frontends without a terminal have nothing to
  // hand over.
  virtual void ReleaseTerminal() {}
  virtual void ReclaimTerminal() {}

  // Called once when the program ends, with the last screen (the exit box or error
  // line) so that what it says stays readable after the program is gone.
  virtual void Shutdown(const TextScreen& finalScreen) = 0;
};

}  // namespace kv::platform
