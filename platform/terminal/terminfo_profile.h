#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/key_ring.h"

namespace kv::platform {

using KeyStrings = std::vector<std::pair<std::string, KeyWord>>;

// What a terminal type's terminfo entry tells the frontend.
struct TerminfoProfile {
  bool known = false;
  // Its key strings (function keys, cursor and editing keys, Shift+Tab) with the PC key
  // each stands for.
  KeyStrings keys;
  int colours = 8;
  bool cursorStyle = false;  // it can set the cursor's shape (DECSCUSR)
  // It can put the cursor at a row and column (a generic or printing terminal cannot).
  bool cursorAddressing = false;
  bool mouse = false;  // it reports the mouse (the entry names a mouse key string)
};

// What terminfo knows of the type; `known` is false when it has no entry for it or only
// a generic one ("unknown").
TerminfoProfile LoadTerminfoProfile(const std::string& terminalType);

}  // namespace kv::platform
