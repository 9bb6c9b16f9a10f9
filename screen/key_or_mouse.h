#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "screen/text_mouse.h"

namespace kv::screen {

// What a text screen waited for: a key (the character, or 0 and the scan code), or a
// change of the pointer or a click.
struct KeyOrMouse {
  bool isKey = false;
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  MouseReading mouse;
  bool IsKey(std::uint8_t c) const { return isKey && ch == c; }
  bool IsExtended(std::uint8_t code) const { return isKey && ch == 0 && scan == code; }
  bool IsClick(MouseReading::Click click) const { return !isKey && mouse.click == click; }
};

// Without a mouse: the next key. With one: the next key, click or pointer move, looking at
// the pointer about 18 times a second; `last` is the pointer as last seen and follows it.
KeyOrMouse WaitForKeyOrMouse(platform::Machine& pc, const TextMouse& mouse, MouseReading& last);

}  // namespace kv::screen
