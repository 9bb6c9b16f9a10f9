#pragma once

#include <functional>

#include "platform/console.h"
#include "platform/machine.h"
#include "screen/mouse.h"

namespace kv::screen {

// The pointer as a text screen reads it: a text cell (1-based) and the click taken since
// the last reading, if any.
struct MouseReading {
  int column = 1;
  int row = 1;
  enum class Click { kNone, kLeft, kRight } click = Click::kNone;
};

// The mouse of a text screen (the calendar, the sked search), for the mouse service to fill
// in. Without it the screen is driven by keys alone, as without a mouse driver.
struct TextMouse {
  // The pointer now, with the click taken since the last call (the service's TakeClick).
  std::function<MouseReading()> read;
  // Keeps the pointer within a rectangle of text cells.
  std::function<void(const platform::WindowRect&)> limit;
  std::function<void(int column, int row)> moveTo;
  std::function<void(bool shown)> showPointer;

  bool Present() const { return static_cast<bool>(read); }
};

// The program's mouse for a text screen: the pointer in text cells and the left or right
// click taken since the last reading. Empty without a mouse. The screen holds a
// platform::MouseInUse while it reads it.
TextMouse TextMouseOf(platform::Machine& pc, MouseState& mouse);

}  // namespace kv::screen
