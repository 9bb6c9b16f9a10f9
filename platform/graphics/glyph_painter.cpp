/*
 * Turns text settings into pixels for each character. The constructor fixes the box height and the
 * scale from font units to pixels, Advance gives each character's width, and Paint walks the text
 * left to right, handing each character to PaintGlyph. PaintGlyph first tries a filled shape of
 * triangles for the few characters the stroke font lacks; otherwise it draws the font's strokes as
 * straight lines through WalkLine. Every pixel goes out through the caller's plot callback, so the
 * painter owns no pixels and keeps nothing but the settings, the scale and the height.
 */
#include "platform/graphics/glyph_painter.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/graphics/line_walk.h"
#include "platform/graphics/stroke_font.h"

namespace kv::platform::graphics {

namespace {
constexpr int kCellPixels = 8;
// The default font's capitals stand 6 of the cell's 8 rows high.
constexpr double kDefaultCapRows = 6;
// Font units from cap top to baseline; dividing a wanted capital height in pixels by this gives
// pixels per font unit.
constexpr double kCapUnits = StrokeFont::kBaseline - StrokeFont::kCapTop;

// A shape of its own for a character the stroke font lacks, as triangles in a unit cell
// (x and y from 0 to 1, y downwards).
struct Triangle {
  double x1, y1, x2, y2, x3, y3;
};

std::optional<std::vector<Triangle>> ShapeOf(unsigned char ch) {
  switch (ch) {
    case 16:  // right-pointing triangle
      return std::vector<Triangle>{{0.15, 0.05, 0.85, 0.45, 0.15, 0.85}};
    case 17:  // left-pointing triangle
      return std::vector<Triangle>{{0.85, 0.05, 0.15, 0.45, 0.85, 0.85}};
    case 30:  // upward triangle
      return std::vector<Triangle>{{0.05, 0.8, 0.5, 0.1, 0.95, 0.8}};
    case 31:  // downward triangle
      return std::vector<Triangle>{{0.05, 0.1, 0.5, 0.8, 0.95, 0.1}};
    case 219:  // full block
      return std::vector<Triangle>{{0, 0, 1, 0, 0, 1}, {1, 0, 1, 1, 0, 1}};
    case 254:  // small square
      return std::vector<Triangle>{{0.25, 0.3, 0.75, 0.3, 0.25, 0.75},
                                   {0.75, 0.3, 0.75, 0.75, 0.25, 0.75}};
    case 248:  // degree sign: a small diamond high in the cell
      return std::vector<Triangle>{{0.5, 0.0, 0.75, 0.2, 0.25, 0.2},
                                   {0.25, 0.2, 0.75, 0.2, 0.5, 0.4}};
    default:
      return std::nullopt;
  }
}

// Twice the signed area of triangle a, b, p: one sign when p lies to one side of the directed edge
// a to b, the other sign on the other side, zero on the line.
double Cross(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool InTriangle(const Triangle& t, double px, double py) {
  const double d1 = Cross(t.x1, t.y1, t.x2, t.y2, px, py);
  const double d2 = Cross(t.x2, t.y2, t.x3, t.y3, px, py);
  const double d3 = Cross(t.x3, t.y3, t.x1, t.y1, px, py);
  // A point is inside when the three edge tests never disagree in sign, whichever way the triangle
  // winds; a zero agrees with both, so points on an edge count as inside.
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

GlyphPainter::GlyphPainter(const TextSettings& settings) : settings_(settings) {
  if (settings_.font == TextFont::kDefault) {
    // Default font example: size 2 gives a 16-pixel box with capitals 6 * 2 = 12 pixels high.
    height_ = kCellPixels * settings_.size;
    scale_ = kDefaultCapRows * settings_.size / kCapUnits;
  } else {
    // Stroked font example: size 2 gives capitals 3 * 2 + 2 = 8 pixels high, and the box is only
    // that high, so descenders reach below it.
    height_ = 3 * settings_.size + 2;
    scale_ = height_ / kCapUnits;
  }
}

int GlyphPainter::Height() const {
  return height_;
}

int GlyphPainter::Advance(unsigned char ch) const {
  // The default font is fixed-pitch: shaped, stroked and missing characters alike take one whole
  // cell.
  if (settings_.font == TextFont::kDefault) return kCellPixels * settings_.size;
  // Shapes are square, as wide as the box is high.
  if (ShapeOf(ch)) return height_;
  const StrokeFont* font = RomanSimplexFont();
  const StrokeGlyph* glyph = font != nullptr ? font->Glyph(ch) : nullptr;
  // In the stroked font a character with neither a shape nor a glyph takes no room and draws
  // nothing.
  if (glyph == nullptr) return 0;
  return static_cast<int>(std::lround((glyph->right - glyph->left) * scale_));
}

int GlyphPainter::Width(std::string_view text) const {
  int width = 0;
  for (char c : text) width += Advance(static_cast<unsigned char>(c));
  return width;
}

void GlyphPainter::Paint(std::string_view text, int left, int top,
                         const std::function<void(int, int)>& plot) const {
  for (char c : text) {
    const auto ch = static_cast<unsigned char>(c);
    PaintGlyph(ch, left, top, plot);
    left += Advance(ch);
  }
}

bool GlyphPainter::PaintShape(unsigned char ch, int left, int top, int width,
                              const std::function<void(int, int)>& plot) const {
  const std::optional<std::vector<Triangle>> shape = ShapeOf(ch);
  if (!shape) return false;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each pixel is tested at its centre in the unit cell, so a shape stretches to whatever
      // width and height it is given.
      const double px = (x + 0.5) / width;
      const double py = (y + 0.5) / height_;
      for (const Triangle& t : *shape) {
        if (InTriangle(t, px, py)) {
          plot(left + x, top + y);
          break;
        }
      }
    }
  }
  return true;
}

void GlyphPainter::PaintGlyph(unsigned char ch, int left, int top,
                              const std::function<void(int, int)>& plot) const {
  const int advance = Advance(ch);
  if (PaintShape(ch, left, top, advance, plot)) return;
  const StrokeFont* font = RomanSimplexFont();
  const StrokeGlyph* glyph = font != nullptr ? font->Glyph(ch) : nullptr;
  if (glyph == nullptr) return;
  // The glyph stands centred in its advance, capitals from the top of the box down.
  const double centre = (glyph->left + glyph->right) / 2.0;
  auto px = [&](int gx) {
    // Offsets from the glyph's own centre are scaled and added to half the advance, so the glyph
    // sits in the middle of its room.
    return left + static_cast<int>(std::lround(advance / 2.0 + (gx - centre) * scale_ - 0.5));
  };
  auto py = [&](int gy) {
    return top + static_cast<int>(std::lround((gy - StrokeFont::kCapTop) * scale_));
  };
  // Only the default font clips: stroke pixels below its cell are dropped so nothing leaves the
  // size-times-8 box, while the stroked font's limit of 1 << 20 lets strokes hang below.
  const int lowest = top + (settings_.font == TextFont::kDefault ? height_ - 1 : 1 << 20);
  auto clipped = [&](int x, int y) {
    if (y <= lowest) plot(x, y);
  };
  for (const std::vector<GlyphPoint>& stroke : glyph->strokes) {
    // A one-point stroke is a dot; a longer one joins each point to the next.
    if (stroke.size() == 1) clipped(px(stroke[0].x), py(stroke[0].y));
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      WalkLine(px(stroke[i - 1].x), py(stroke[i - 1].y), px(stroke[i].x), py(stroke[i].y), clipped);
    }
  }
}

}  // namespace kv::platform::graphics
