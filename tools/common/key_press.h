#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace kv::companion {

// One key: a character, or 0 and the scan code of an extended key.
struct KeyPress {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool Extended() const { return ch == 0; }
};

// Waits for a key and reads it whole (both reads of an extended key).
KeyPress ReadKeyPress(platform::Machine& pc);

// Waits until Esc is pressed; other keys are ignored.
void WaitForEsc(platform::Machine& pc);

}  // namespace kv::companion
