/*
 * Derives every screen rectangle from the maximum coordinates. The map takes the top-left 80% by
 * 70%, and the panels below share four equal rows.
 */
#include "graphics/graphics_layout.h"

namespace kv::graphics {

namespace {
constexpr int kInfoLineHeight = 12;  // the default font's 8 pixels and a margin
}

PixelRect GraphicsLayout::Row(const PixelRect& panel, int row) const {
  const int top = panel.top + (row - 1) * rowHeight;
  return {panel.left, top, panel.right, top + rowHeight - 1};
}

GraphicsLayout ComputeLayout(int maxX, int maxY) {
  GraphicsLayout l;
  l.maxX = maxX;
  l.maxY = maxY;
  const int mapRight = static_cast<int>(0.8 * maxX);
  const int mapBottom = static_cast<int>(0.7 * maxY);
  l.map = {0, 0, mapRight, mapBottom};
  l.keyPanel = {mapRight + 2, 0, maxX, mapBottom};
  l.infoLine = {1, mapBottom + 2, maxX, mapBottom + 2 + kInfoLineHeight};
  const int panelTop = l.infoLine.bottom + 2;
  // On a 639 × 479 screen the map ends at y 335 and the info line at 349. The panels then start at
  // 351, and rowHeight is (479 - 351) / 4 = 32.
  l.rowHeight = (maxY - panelTop) / 4;
  const int panelBottom = panelTop + 4 * l.rowHeight - 1;
  // Station 1 gets a quarter of the width, station 2 and the target an eighth each, and the data
  // area the rest.
  const int station1Right = maxX / 4;
  const int station2Right = station1Right + maxX / 8;
  const int targetRight = station2Right + maxX / 8;
  l.station1 = {1, panelTop, station1Right, panelBottom};
  l.station2 = {station1Right + 2, panelTop, station2Right, panelBottom};
  l.target = {station2Right + 2, panelTop, targetRight, panelBottom};
  l.dataArea = {targetRight + 2, panelTop, maxX, panelBottom};
  return l;
}

}  // namespace kv::graphics
