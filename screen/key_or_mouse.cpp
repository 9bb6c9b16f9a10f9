/*
 * Waits on a text screen for a key, a click or a pointer move.
 */
#include "screen/key_or_mouse.h"

namespace kv::screen {

namespace {

// One BIOS timer tick.
constexpr int kTickMs = 55;

KeyOrMouse KeyInput(platform::Machine& pc) {
  KeyOrMouse input;
  input.isKey = true;
  input.ch = pc.ReadKey();
  // A 0 marks an extended key, whose scan code is the next read.
  if (input.ch == 0) input.scan = pc.ReadKey();
  return input;
}

}  // namespace

KeyOrMouse WaitForKeyOrMouse(platform::Machine& pc, const TextMouse& mouse, MouseReading& last) {
  if (!mouse.Present()) return KeyInput(pc);
  for (;;) {
    if (pc.KeyPressed()) return KeyInput(pc);
    const MouseReading now = mouse.read();
    // Only a new column or row counts as a move, and last is updated either way.
    const bool moved = now.column != last.column || now.row != last.row;
    last = now;
    if (moved || now.click != MouseReading::Click::kNone) {
      KeyOrMouse input;
      input.mouse = now;
      return input;
    }
    pc.WaitForInput(kTickMs);
  }
}

}  // namespace kv::screen
