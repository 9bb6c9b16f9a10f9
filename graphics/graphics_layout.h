#pragma once

namespace kv::graphics {

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // edges included
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Where everything stands on the graphics screen, from its maximum coordinates: the map
// at the top left, the key panel beside it, the info line below it, and under that the
// station 1, station 2 and target panels and the data area in four rows.
struct GraphicsLayout {
  int maxX = 0;
  int maxY = 0;
  PixelRect map;       // framed; the map itself lies one pixel inside
  PixelRect keyPanel;  // the function-key list
  PixelRect infoLine;  // date and time; band, sequence length and side
  PixelRect station1;
  PixelRect station2;
  PixelRect target;
  PixelRect dataArea;  // row 1 the polarization/heading line, rows 2-4 the data grid
  int rowHeight = 0;   // of the panels' four rows

  // Row 1..4 of a panel.
  PixelRect Row(const PixelRect& panel, int row) const;
};

GraphicsLayout ComputeLayout(int maxX, int maxY);

}  // namespace kv::graphics
