#pragma once

#include <cstdlib>

namespace kv::platform::graphics {

// Visits the pixels of a straight line from (x1, y1) to (x2, y2), both ends included, in
// order (Bresenham's walk).
template <typename Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit&& visit) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    visit(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

}  // namespace kv::platform::graphics
