/*
 * Tracks the pointer and buttons from frontend reports, keeping the pointer within the limits the
 * program sets.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace kv::platform {

void MouseDriver::Report(int column, int row, unsigned buttons) {
  // Each cell maps to its top-left pixel: column 3, row 2 gives (16, 8).
  x_ = (column - 1) * kMouseCellPixels;
  y_ = (row - 1) * kMouseCellPixels;
  Clamp();
  // Buttons newly down since the last report stay latched until Read, so a press released before
  // Read still shows.
  pressedSinceRead_ |= buttons & ~held_;
  held_ = buttons;
}

MouseReading MouseDriver::Read() {
  const MouseReading reading{x_, y_, held_ | pressedSinceRead_};
  pressedSinceRead_ = 0;
  return reading;
}

void MouseDriver::Move(int x, int y) {
  x_ = x;
  y_ = y;
  Clamp();
}

void MouseDriver::SetLimits(int xMin, int yMin, int xMax, int yMax) {
  xMin_ = std::min(xMin, xMax);
  xMax_ = std::max(xMin, xMax);
  yMin_ = std::min(yMin, yMax);
  yMax_ = std::max(yMin, yMax);
  Clamp();
}

void MouseDriver::Reset() {
  *this = MouseDriver{};
}

void MouseDriver::Clamp() {
  x_ = std::clamp(x_, xMin_, xMax_);
  y_ = std::clamp(y_, yMin_, yMax_);
}

}  // namespace kv::platform
