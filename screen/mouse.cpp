/*
 * Keeps the program's own copy of the mouse and hands positions and limits to the driver only when
 * a mouse is present. Each poll records the position and turns a new non-zero button state into a
 * pending click, which TakeClick consumes once. Ranges and positions stay in driver coordinates,
 * and the To and From functions convert them to and from text cells.
 */
#include "screen/mouse.h"

#include <algorithm>

namespace kv::screen {

void MouseReset(platform::Machine& pc, MouseState& mouse) {
  mouse = MouseState{};
  // The limits cover the whole text screen, with the cell count times the cell size, less one, as
  // the highest coordinate.
  mouse.xMax = mouse.columns * mouse.cellWidth - 1;
  mouse.yMax = mouse.rows * mouse.cellHeight - 1;
  mouse.present = pc.MousePresent();
  if (!mouse.present) {
    mouse.x = mouse.previousX = (mouse.xMax + 1) / 2;
    mouse.y = mouse.previousY = (mouse.yMax + 1) / 2;
    return;
  }
  mouse.buttonCount = platform::MouseDriver::kButtonCount;
  pc.mouse.Reset();
  const platform::MouseReading reading = pc.mouse.Read();
  mouse.x = mouse.previousX = reading.x;
  mouse.y = mouse.previousY = reading.y;
}

void MousePoll(platform::Machine& pc, MouseState& mouse) {
  if (!mouse.present) return;
  const platform::MouseReading reading = pc.mouse.Read();
  mouse.previousX = mouse.x;
  mouse.previousY = mouse.y;
  mouse.x = reading.x;
  mouse.y = reading.y;
  // Buttons going from 0 to 1 make a click, 1 held stays one click, 1 to 3 is a new click, and a
  // release to 0 is none.
  if (reading.buttons != mouse.lastButtons && reading.buttons != 0) {
    mouse.clickPending = true;
    mouse.clickButtons = reading.buttons;
    mouse.clickX = reading.x;
    mouse.clickY = reading.y;
  }
  mouse.lastButtons = reading.buttons;
}

bool TakeClick(MouseState& mouse) {
  const bool pending = mouse.clickPending;
  mouse.clickPending = false;
  return pending;
}

void ForgetClicks(platform::Machine& pc, MouseState& mouse) {
  MousePoll(pc, mouse);
  TakeClick(mouse);
}

bool PointerMoved(const MouseState& mouse) {
  return mouse.x != mouse.previousX || mouse.y != mouse.previousY;
}

int ToColumn(const MouseState& mouse, int x) {
  // With cells 8 units wide, x = 17 gives 17 / 8 + 1 = column 3.
  return mouse.cellMode ? x / mouse.cellWidth + 1 : x;
}

int ToRow(const MouseState& mouse, int y) {
  return mouse.cellMode ? y / mouse.cellHeight + 1 : y;
}

int FromColumn(const MouseState& mouse, int column) {
  // The reverse gives a cell's left edge; column 1 and anything below it map to 0.
  return mouse.cellMode ? std::max(column - 1, 0) * mouse.cellWidth : std::max(column, 0);
}

int FromRow(const MouseState& mouse, int row) {
  return mouse.cellMode ? std::max(row - 1, 0) * mouse.cellHeight : std::max(row, 0);
}

void MoveMouse(platform::Machine& pc, MouseState& mouse, int x, int y) {
  mouse.x = mouse.previousX = std::clamp(x, mouse.xMin, mouse.xMax);
  mouse.y = mouse.previousY = std::clamp(y, mouse.yMin, mouse.yMax);
  if (mouse.present) pc.mouse.Move(mouse.x, mouse.y);
}

void SetMouseRange(platform::Machine& pc, MouseState& mouse, int xMin, int yMin, int xMax,
                   int yMax) {
  // Swapped bounds are put in order, and the pointer is then clamped into the new range.
  mouse.xMin = std::min(xMin, xMax);
  mouse.xMax = std::max(xMin, xMax);
  mouse.yMin = std::min(yMin, yMax);
  mouse.yMax = std::max(yMin, yMax);
  if (mouse.present) pc.mouse.SetLimits(mouse.xMin, mouse.yMin, mouse.xMax, mouse.yMax);
  MoveMouse(pc, mouse, mouse.x, mouse.y);
}

void SetMouseCellRange(platform::Machine& pc, MouseState& mouse, int fromColumn, int fromRow,
                       int toColumn, int toRow) {
  SetMouseRange(pc, mouse, FromColumn(mouse, fromColumn), FromRow(mouse, fromRow),
                FromColumn(mouse, toColumn), FromRow(mouse, toRow));
}

void SetTextPointer(MouseState& mouse, int shape) {
  mouse.pointerShape = std::clamp(shape, 0, 15);
}

void ShowPointer(MouseState& mouse) {
  // The counter never rises above 0, so an extra show needs no extra hide.
  if (mouse.shownCounter < 0) ++mouse.shownCounter;
}

void HidePointer(MouseState& mouse) {
  --mouse.shownCounter;
}

}  // namespace kv::screen
