#pragma once

#include <functional>

#include "platform/console.h"

namespace kv::calendar {

// The pointer as the calendar reads it: a text cell (1-based) and the click taken since the
// last reading, if any.
struct MouseReading {
  int column = 1;
  int row = 1;
  enum class Click { kNone, kLeft, kRight } click = Click::kNone;
};

// The calendar's mouse, for the mouse service to fill in. Without it the calendar is driven
// by keys alone, as without a mouse driver; with it the mouse hints are shown, the pointer
// selects the month and moves the day cursor, the left button calculates or opens a day and
// the right button enters or leaves day mode and closes a day's details.
struct CalendarMouse {
  // The pointer now, with the click taken since the last call (the service's TakeClick).
  std::function<MouseReading()> read;
  // Keeps the pointer within a rectangle of text cells.
  std::function<void(const platform::WindowRect&)> limit;
  std::function<void(int column, int row)> moveTo;
  std::function<void(bool shown)> showPointer;

  bool Present() const { return static_cast<bool>(read); }
};

}  // namespace kv::calendar
