#pragma once

#include <functional>
#include <string_view>

#include "platform/graphics/graphics_driver.h"

namespace kv::platform::graphics {

// Lays out and draws text in one of the two fonts at a size: the default font in cells of
// 8 x 8 pixels times the size, the stroked font proportionally with capitals 3 x size + 2
// pixels high. Both draw the strokes of the Hershey Roman Simplex font; the PC's
// triangles (16, 17, 30, 31), the full block (219), the small square (254) and the degree
// sign (248) are drawn as shapes of their own.
class GlyphPainter {
 public:
  explicit GlyphPainter(const TextSettings& settings);

  int Width(std::string_view text) const;
  int Height() const;
  // Draws `text` with its box's top-left corner at (left, top), one `plot` per pixel.
  void Paint(std::string_view text, int left, int top,
             const std::function<void(int, int)>& plot) const;

 private:
  int Advance(unsigned char ch) const;
  void PaintGlyph(unsigned char ch, int left, int top,
                  const std::function<void(int, int)>& plot) const;
  bool PaintShape(unsigned char ch, int left, int top, int width,
                  const std::function<void(int, int)>& plot) const;

  TextSettings settings_;
  double scale_ = 1;  // pixels per font unit
  int height_ = 8;
};

}  // namespace kv::platform::graphics
