#pragma once

#include "platform/machine.h"

namespace kv::screen {

// The program's view of the mouse: what the driver said at the last poll, the click not yet
// taken, and how pointer positions turn into text cells. One instance lives for the run.
// Without a mouse every operation works on the stored state only and no click is reported.
struct MouseState {
  bool present = false;
  int buttonCount = 0;
  // Pointer position in the driver's coordinates, now and at the poll before.
  int x = 0;
  int y = 0;
  int previousX = 0;
  int previousY = 0;
  unsigned lastButtons = 0;
  bool clickPending = false;
  unsigned clickButtons = 0;  // platform::kLeftButton, kRightButton, ...
  int clickX = 0;
  int clickY = 0;
  int xMin = 0;
  int yMin = 0;
  int xMax = 639;
  int yMax = 199;
  int cellWidth = platform::kMouseCellPixels;
  int cellHeight = platform::kMouseCellPixels;
  int columns = platform::kScreenColumns;
  int rows = platform::kScreenRows;
  bool cellMode = true;   // text cells (1-based columns and rows), else pixels (0-based)
  int pointerShape = 0;   // text pointer 0-15; the terminal shows its own pointer
  int shownCounter = -1;  // shown while 0 or more
};

// Program start: clears the state, asks whether a mouse is there, sets the text screen's
// ranges and, with a mouse, reads its position (without, the pointer sits in the middle).
void MouseReset(platform::Machine& pc, MouseState& mouse);

// Reads position and buttons; a change of the buttons to a non-zero state is the click
// (holding a button gives one click; only the latest click is kept).
void MousePoll(platform::Machine& pc, MouseState& mouse);

// Whether a click is pending; clears it. Its buttons and position stay readable.
bool TakeClick(MouseState& mouse);

// Polls and drops any click: what was clicked on another screen (a help screen shown
// meanwhile, say) is no answer to this one.
void ForgetClicks(platform::Machine& pc, MouseState& mouse);

// Whether the pointer moved between the last two polls.
bool PointerMoved(const MouseState& mouse);

// Driver coordinates to text cells (1-based in cell mode) and back.
int ToColumn(const MouseState& mouse, int x);
int ToRow(const MouseState& mouse, int y);
int FromColumn(const MouseState& mouse, int column);
int FromRow(const MouseState& mouse, int row);

// Puts the pointer somewhere (clamped to the ranges) and limits where it can go.
void MoveMouse(platform::Machine& pc, MouseState& mouse, int x, int y);
void SetMouseRange(platform::Machine& pc, MouseState& mouse, int xMin, int yMin, int xMax,
                   int yMax);
// Limits the pointer to a rectangle of text cells (1-based, edges included).
void SetMouseCellRange(platform::Machine& pc, MouseState& mouse, int fromColumn, int fromRow,
                       int toColumn, int toRow);

// The text pointer's shape (0-15; 0 and below the hardware cursor). The terminal draws its
// own pointer, so the shape is only remembered.
void SetTextPointer(MouseState& mouse, int shape);
// Nested pairs balance: the pointer shows while the counter is 0 or more.
void ShowPointer(MouseState& mouse);
void HidePointer(MouseState& mouse);

}  // namespace kv::screen
