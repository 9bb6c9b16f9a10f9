/*
 * Reads key presses, taking an extended key's scan code from a second read, and loops until Esc.
 */
#include "tools/common/key_press.h"

#include "platform/key_codes.h"

namespace kv::companion {

KeyPress ReadKeyPress(platform::Machine& pc) {
  KeyPress key;
  key.ch = pc.ReadKey();
  if (key.ch == 0) key.scan = pc.ReadKey();
  return key;
}

void WaitForEsc(platform::Machine& pc) {
  while (ReadKeyPress(pc).ch != platform::key::kEsc) {
  }
}

}  // namespace kv::companion
