/*
 * Draws the changing panels of the graphics display into its layout's rectangles: the info line
 * and its seconds digit, the two station panels, the target panel, and the data area. The data
 * area holds the polarity line, the nine-cell grid, the big clock or the message lines. Each
 * drawing clears its rectangle with a black bar on the full-screen viewport. The Text helper
 * restores the default font and top-left justification afterwards, so these calls can follow one
 * another in any order. ShowInfoLine records where the seconds digit stands, and ShowSecondsDigit
 * needs that position before it can redraw only that digit.
 */
#include "graphics/graphics_panels.h"

#include <algorithm>

namespace kv::graphics {

namespace pg = platform::graphics;

namespace {
// Above this height the station values use a stroked font sized to their row; at or below it they
// use the default font.
constexpr int kTallScreen = 340;
// The ColdSky caption appears only above this height; its value in row 4 is drawn regardless.
constexpr int kColdSkyCaptionScreen = 470;
constexpr int kLabelColor = 3;
constexpr int kValueColor = 2;
constexpr const char* kGridLabels[9] = {"GHA", "DEC", "R.A", "Rng", "S.D",
                                        "DBr", "Tmp", "DBn", "Dgr"};

void Full(pg::GraphicsDriver& g) {
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
}

void Clear(pg::GraphicsDriver& g, const PixelRect& r) {
  Full(g);
  g.SetFillStyle(pg::FillKind::kSolid, 0);
  g.Bar(r.left, r.top, r.right, r.bottom);
}

void Text(pg::GraphicsDriver& g, int x, int y, const std::string& text, int color,
          pg::HorizontalJustify h, pg::VerticalJustify v,
          pg::TextFont font = pg::TextFont::kDefault, int size = 1) {
  g.SetColor(color);
  g.SetTextStyle(font, size);
  g.SetTextJustify(h, v);
  g.OutTextXY(x, y, text);
  g.SetTextJustify(pg::HorizontalJustify::kLeft, pg::VerticalJustify::kTop);
  g.SetTextStyle(pg::TextFont::kDefault, 1);
}

// The largest stroked size at which `sample` fits a cell.
int FittingSize(pg::GraphicsDriver& g, const std::string& sample, int width, int height) {
  int best = 1;
  // Each size from 1 to 10 is tried and the last one that fits wins. If none fits, the result is
  // 1.
  for (int size = 1; size <= 10; ++size) {
    g.SetTextStyle(pg::TextFont::kStroked, size);
    if (g.TextWidth(sample) < width && g.TextHeight(sample) < height) best = size;
  }
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  return best;
}

PixelRect GridCell(const GraphicsDisplay& d, int cell) {
  const PixelRect& a = d.layout.dataArea;
  // Cells run down the columns. Cell 5 has column (5 - 1) / 3 = 1 and row 2 + 4 % 3 = 3, so GHA,
  // DEC and R.A stack in the first column.
  const int column = (cell - 1) / 3;
  const int width = (a.right - a.left) / 3;
  const PixelRect row = d.layout.Row(a, 2 + (cell - 1) % 3);
  return {a.left + column * width, row.top, a.left + (column + 1) * width - 1, row.bottom};
}
}  // namespace

void ShowInfoLine(pg::GraphicsDriver& g, GraphicsDisplay& display, const InfoLineView& view) {
  const PixelRect& r = display.layout.infoLine;
  Clear(g, r);
  const int middle = (r.top + r.bottom) / 2;
  const std::string text = view.date + "  " + view.time + " UTC";
  Text(g, r.left + 2, middle, text, view.live ? 14 : 7, pg::HorizontalJustify::kLeft,
       pg::VerticalJustify::kCenter);
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  // The width of the date and time minus 8 is taken as the left edge of their last character.
  // ShowSecondsDigit clears an 8-pixel box from there.
  display.secondsDigitX = r.left + 2 + g.TextWidth(view.date + "  " + view.time) - 8;
  Text(g, r.right - 2, middle, view.sequence, view.east ? 15 : 13, pg::HorizontalJustify::kRight,
       pg::VerticalJustify::kCenter);
}

void ShowSecondsDigit(pg::GraphicsDriver& g, const GraphicsDisplay& display, char digit,
                      bool live) {
  const PixelRect& r = display.layout.infoLine;
  // The box spans one character and stays a pixel inside the info line vertically, so the rest of
  // the line is not redrawn.
  const PixelRect box{display.secondsDigitX, r.top + 1, display.secondsDigitX + 7, r.bottom - 1};
  Clear(g, box);
  Text(g, box.left, (r.top + r.bottom) / 2, std::string(1, digit), live ? 14 : 7,
       pg::HorizontalJustify::kLeft, pg::VerticalJustify::kCenter);
}

void ShowStationPanel(pg::GraphicsDriver& g, const GraphicsDisplay& display, int station,
                      const StationPanelView* view) {
  const GraphicsLayout& l = display.layout;
  const PixelRect& panel = station == 1 ? l.station1 : l.station2;
  Clear(g, panel);
  // A null view leaves the panel cleared and empty.
  if (view == nullptr) return;
  const int color = station == 1 ? 15 : 14;
  const PixelRect top = l.Row(panel, 1);
  const int middle = (top.top + top.bottom) / 2;
  Text(g, panel.left + 2, middle, view->call, color, pg::HorizontalJustify::kLeft,
       pg::VerticalJustify::kCenter);
  Text(g, panel.right - 2, middle, view->grid, color, pg::HorizontalJustify::kRight,
       pg::VerticalJustify::kCenter);
  const std::string labels[3] = {"Azim :", "Elev :", "Doppler :"};
  const std::string values[3] = {view->azimuth, view->elevation, view->doppler};
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  // Values start after the widest label. Station 2's narrower panel uses three-letter labels such
  // as "Dop:" and measures its value column against that.
  const int valueLeft = panel.left + 2 + g.TextWidth(station == 1 ? "Doppler : " : "Dop: ");
  for (int i = 0; i < 3; ++i) {
    const PixelRect row = l.Row(panel, 2 + i);
    const int rowMiddle = (row.top + row.bottom) / 2;
    Text(g, panel.left + 2, rowMiddle, station == 1 ? labels[i] : labels[i].substr(0, 3) + ":", 7,
         pg::HorizontalJustify::kLeft, pg::VerticalJustify::kCenter);
    if (l.maxY > kTallScreen) {
      // The size fits a fixed sample rather than the value, so a row keeps the same size whatever
      // its digits are.
      const int size = FittingSize(g, i < 2 ? "300.00" : "-0.125", panel.right - 2 - valueLeft,
                                   row.bottom - row.top);
      Text(g, panel.right - 2, rowMiddle, values[i], color, pg::HorizontalJustify::kRight,
           pg::VerticalJustify::kCenter, pg::TextFont::kStroked, size);
    } else {
      Text(g, panel.right - 2, rowMiddle, values[i], color, pg::HorizontalJustify::kRight,
           pg::VerticalJustify::kCenter);
    }
  }
}

void ShowTargetPanel(pg::GraphicsDriver& g, const GraphicsDisplay& display,
                     const TargetPanelView* view) {
  const GraphicsLayout& l = display.layout;
  const PixelRect& panel = l.target;
  Clear(g, panel);
  if (view == nullptr) return;
  auto row = [&](int n) { return (l.Row(panel, n).top + l.Row(panel, n).bottom) / 2; };
  Text(g, panel.left + 2, row(1), view->label, 10, pg::HorizontalJustify::kLeft,
       pg::VerticalJustify::kCenter);
  Text(g, panel.right - 2, row(1), view->azimuth + "/" + view->elevation, 10,
       pg::HorizontalJustify::kRight, pg::VerticalJustify::kCenter);
  if (l.maxY > kColdSkyCaptionScreen) {
    Text(g, panel.left + 2, row(3), "ColdSky", 10, pg::HorizontalJustify::kLeft,
         pg::VerticalJustify::kCenter);
  }
  Text(g, panel.right - 2, row(4), view->coldSky, 10, pg::HorizontalJustify::kRight,
       pg::VerticalJustify::kCenter);
}

void ClearDataArea(pg::GraphicsDriver& g, const GraphicsDisplay& display) {
  Clear(g, display.layout.dataArea);
}

void DrawGridLabels(pg::GraphicsDriver& g, const GraphicsDisplay& display) {
  for (int cell = 1; cell <= 9; ++cell) {
    const PixelRect c = GridCell(display, cell);
    Clear(g, c);
    Text(g, c.left + 2, c.bottom - 2, kGridLabels[cell - 1], kLabelColor,
         pg::HorizontalJustify::kLeft, pg::VerticalJustify::kBottom);
  }
}

void ShowDataGrid(pg::GraphicsDriver& g, const GraphicsDisplay& display,
                  const std::array<std::string, 9>& values) {
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  for (int cell = 1; cell <= 9; ++cell) {
    const PixelRect c = GridCell(display, cell);
    // Clears only what lies right of the label and a 4-pixel gap, so the labels drawn by
    // DrawGridLabels stay in place.
    const int spaceLeft = c.left + 2 + g.TextWidth(kGridLabels[cell - 1]) + 4;
    const int spaceRight = c.right - 2;
    Clear(g, {spaceLeft, c.top, spaceRight, c.bottom});
    const std::string& value = values[cell - 1];
    const int valueLeft = spaceRight - g.TextWidth(value);
    g.SetColor(kLabelColor);
    g.SetLineStyle(pg::kDottedLine, pg::kNormalWidth);
    // The dotted leader is drawn only when more than 2 pixels separate the label space from the
    // value. Solid lines are restored afterwards for other drawing.
    if (valueLeft - 2 > spaceLeft) g.Line(spaceLeft, c.bottom - 3, valueLeft - 2, c.bottom - 3);
    g.SetLineStyle(pg::kSolidLine, pg::kNormalWidth);
    Text(g, spaceRight, c.bottom - 2, value, kValueColor, pg::HorizontalJustify::kRight,
         pg::VerticalJustify::kBottom);
  }
}

void ClearPolarityLine(pg::GraphicsDriver& g, const GraphicsDisplay& display) {
  Clear(g, display.layout.Row(display.layout.dataArea, 1));
}

void ShowPolarityLine(pg::GraphicsDriver& g, const GraphicsDisplay& display,
                      const std::string& label, const std::string& first, const std::string& second,
                      int color) {
  const PixelRect row = display.layout.Row(display.layout.dataArea, 1);
  Clear(g, row);
  const int middle = (row.top + row.bottom) / 2;
  Text(g, row.left + 2, middle, label, color, pg::HorizontalJustify::kLeft,
       pg::VerticalJustify::kCenter);
  // The values follow the "=" signs of the label.
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  const std::size_t firstEq = label.find('=');
  // With no '=' at all, firstEq + 1 wraps to 0, the second search finds nothing, and only the
  // label is drawn.
  const std::size_t secondEq = label.find('=', firstEq + 1);
  if (firstEq != std::string::npos) {
    // Measuring up to firstEq + 2 puts the value after the '=' and the character that follows it;
    // "A = x" measures "A = ".
    Text(g, row.left + 2 + g.TextWidth(label.substr(0, firstEq + 2)), middle, first, color,
         pg::HorizontalJustify::kLeft, pg::VerticalJustify::kCenter);
  }
  if (secondEq != std::string::npos) {
    Text(g, row.left + 2 + g.TextWidth(label.substr(0, secondEq + 2)), middle, second, color,
         pg::HorizontalJustify::kLeft, pg::VerticalJustify::kCenter);
  }
}

void ShowBigClock(pg::GraphicsDriver& g, const GraphicsDisplay& display, const std::string& time,
                  const std::string& azimuth, const std::string& elevation) {
  const PixelRect& a = display.layout.dataArea;
  Clear(g, a);
  int size = 1;
  // Picks the largest default-font size at which a line fits under half the area's height and the
  // sample fits its width. The clock and both values share that size.
  for (int s = 1; s <= 10; ++s) {
    g.SetTextStyle(pg::TextFont::kDefault, s);
    if (g.TextHeight("H") < a.Height() / 2 - 2 && g.TextWidth("000.0  -00.0") < a.Width()) size = s;
  }
  Text(g, (a.left + a.right) / 2, a.top + 1, time, 14, pg::HorizontalJustify::kCenter,
       pg::VerticalJustify::kTop, pg::TextFont::kDefault, size);
  Text(g, a.left + 2, a.bottom - 1, azimuth, 14, pg::HorizontalJustify::kLeft,
       pg::VerticalJustify::kBottom, pg::TextFont::kDefault, size);
  Text(g, a.right - 2, a.bottom - 1, elevation, 14, pg::HorizontalJustify::kRight,
       pg::VerticalJustify::kBottom, pg::TextFont::kDefault, size);
}

void ShowMessageLines(pg::GraphicsDriver& g, GraphicsDisplay& display,
                      const std::array<std::string, 4>& lines) {
  const PixelRect& a = display.layout.dataArea;
  // The area is wiped only when messages take it over. While messages are up, only the changed
  // lines are redrawn.
  if (!display.messageAreaInUse) Clear(g, a);
  const int rowHeight = (a.bottom - a.top + 1) / 4;
  for (int row = 4; row >= 1; --row) {
    const std::string& line = lines[row - 1];
    // A line of "@" leaves its row untouched, so callers can update some lines and keep the
    // others.
    if (line == "@") continue;
    const int top = a.top + (row - 1) * rowHeight;
    Clear(g, {a.left, top, a.right, top + rowHeight - 1});
    Text(g, a.left + 2, top + rowHeight / 2, line, 15, pg::HorizontalJustify::kLeft,
         pg::VerticalJustify::kCenter);
  }
  // Empty strings count as no message and "@" counts as one; once all four lines are empty, the
  // area is treated as free.
  display.messageAreaInUse =
      std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
  g.SetTextStyle(pg::TextFont::kDefault, 1);
  Full(g);
  g.MoveTo(a.left + 2 + g.TextWidth("\x10") + 2, a.top + rowHeight / 2 - 4);
  g.SetColor(14);
  // The grid labels come back only when the messages are gone and the big clock is not holding the
  // area.
  if (!display.messageAreaInUse && display.dataMode != DataMode::kBigClock) {
    DrawGridLabels(g, display);
  }
}

}  // namespace kv::graphics
