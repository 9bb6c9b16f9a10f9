#pragma once

#include <cstdint>
#include <optional>

#include "platform/key_ring.h"

namespace kv::platform {

// Keys that are not characters, as a terminal names them.
enum class NamedKey : std::uint8_t {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kCenter,  // keypad 5 without Num Lock
  kEscape,
  kBackspace,
  kTab,
  kEnter,
};

// Modifier bits as xterm and kitty count them (their parameter minus one).
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kAlt = 2;
inline constexpr unsigned kCtrl = 4;

// What the BIOS stores for a named key with modifiers (Alt wins over Ctrl, Ctrl over
// Shift, as on the PC).
KeyWord PcKey(NamedKey key, unsigned modifiers);

// What the BIOS stores for a character key with modifiers; `ch` is the PC character the
// key gives. Keys of the US layout carry their scan code, other characters scan code 0
// (as typed on the keypad with Alt). Nothing when the PC has no code for the combination.
std::optional<KeyWord> PcCharKey(std::uint8_t ch, unsigned modifiers);

}  // namespace kv::platform
