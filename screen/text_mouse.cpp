/*
 * Wraps the mouse service's calls in the four hooks of a TextMouse, converting between the
 * service's pointer coordinates and text cells in both directions.
 */
#include "screen/text_mouse.h"

namespace kv::screen {

TextMouse TextMouseOf(platform::Machine& pc, MouseState& mouse) {
  // With no mouse every hook stays empty, so Present() is false and callers fall back to keys.
  if (!mouse.present) return {};
  TextMouse hooks;
  // The hooks keep references to pc and mouse, so both must outlive the returned TextMouse.
  hooks.read = [&pc, &mouse] {
    MousePoll(pc, mouse);
    MouseReading reading{ToColumn(mouse, mouse.x), ToRow(mouse, mouse.y)};
    // A taken click with the left button among its buttons reports left; any other taken click
    // reports right.
    if (TakeClick(mouse)) {
      reading.click = (mouse.clickButtons & platform::kLeftButton) != 0
                          ? MouseReading::Click::kLeft
                          : MouseReading::Click::kRight;
    }
    return reading;
  };
  hooks.limit = [&pc, &mouse](const platform::WindowRect& cells) {
    SetMouseCellRange(pc, mouse, cells.left, cells.top, cells.right, cells.bottom);
  };
  hooks.moveTo = [&pc, &mouse](int column, int row) {
    MoveMouse(pc, mouse, FromColumn(mouse, column), FromRow(mouse, row));
  };
  hooks.showPointer = [&mouse](bool shown) {
    if (shown) {
      ShowPointer(mouse);
    } else {
      HidePointer(mouse);
    }
  };
  return hooks;
}

}  // namespace kv::screen
