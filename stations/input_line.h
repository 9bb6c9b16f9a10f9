#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/mouse.h"

namespace kv::stations {

// The longest entry, the columns of it shown at once, and what Esc gives.
inline constexpr std::size_t kMaxEntryLength = 22;
inline constexpr std::size_t kVisibleEntryColumns = 16;
inline constexpr std::string_view kQuitEntry = "QUIT";
// The short tone that refuses a key past the end of an entry.
inline constexpr int kRefusalHz = 400;
inline constexpr int kRefusalMs = 50;

// What the entry line needs from the dialog around it.
struct InputLineSetup {
  // The cursor shown while the operator types (the program's saved shape).
  platform::CursorShape cursor;
  // Shift+F1: shows the help for the current topic and restores the screen it covered.
  // Without it the key is ignored like any other extended key.
  std::function<void()> help;
  // The program's mouse: with one present, a left click ends the entry as Enter does.
  screen::MouseState* mouse = nullptr;
};

// Reads one upper-case entry of at most 22 characters at the cursor, in the current
// window and colours, until Enter; Esc gives "QUIT". `firstKey` is the key that opened
// the entry (a space for none). A 23rd character is refused with a short tone. The field
// shows 16 columns and scrolls left past them. With a mouse a left click counts as Enter.
std::string ReadInputLine(platform::Machine& pc, char firstKey, const InputLineSetup& setup = {});

}  // namespace kv::stations
