#pragma once

#include <chrono>

#include "platform/graphics/graphics_driver.h"
#include "platform/key_ring.h"
#include "platform/mouse_driver.h"
#include "platform/text_screen.h"

namespace kv::platform {

// What shows the text screen and delivers keys: a real terminal, or a test script.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Shows the screen as it stands. Called often; cheap when nothing changed.
  virtual void Present(const TextScreen& screen) = 0;
  // Shows the graphics screen while the machine is in graphics mode. Frontends without a
  // picture keep showing nothing.
  virtual void PresentGraphics(const graphics::GraphicsDriver&) {}

  // Moves input that has arrived into the keyboard ring and the mouse driver. Waits up to
  // `timeout` for something to happen (a key, a mouse report, a resize, a clock step in
  // tests); 0 never waits. A frontend may keep keys that do not fit the ring and move them
  // in as it empties.
  virtual void Poll(KeyRing& keys, MouseDriver& mouse, std::chrono::milliseconds timeout) = 0;

  // Whether this frontend can report a mouse at all.
  virtual bool HasMouse() const { return false; }
  // Mouse reports on or off. Only while a screen reads the mouse are they on: meanwhile
  // the terminal leaves its own use of the mouse (selecting text) to Shift.
  virtual void SetMouseReporting(bool /*on*/) {}

  // Forgets keys typed but not yet moved into the ring.
  virtual void DiscardTypedKeys() {}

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
