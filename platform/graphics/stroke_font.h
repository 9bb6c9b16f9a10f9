#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kv::platform::graphics {

// A point of a glyph in font units: x to the right, y downwards, the baseline at y = 9
// and capitals reaching up to y = -12, as the Hershey fonts lay them out.
struct GlyphPoint {
  int x = 0;
  int y = 0;
};

struct StrokeGlyph {
  int left = 0;  // the glyph's left and right edge (its advance is right - left)
  int right = 0;
  std::vector<std::vector<GlyphPoint>> strokes;  // each a polyline drawn pen-down
};

// A vector font of printable ASCII characters (32-126).
class StrokeFont {
 public:
  static constexpr int kCapTop = -12;
  static constexpr int kBaseline = 9;
  static constexpr int kDescent = 16;

  // Reads a font in the Hershey ".jhf" text form: per glyph a five-column number, a
  // three-column vertex count, then the vertices as letter pairs offset from "R" (the
  // first pair the left and right edge, " R" lifting the pen); a glyph may run over
  // several lines. The glyphs stand in ASCII order from the blank. Nothing on malformed
  // input.
  static std::optional<StrokeFont> FromJhf(std::string_view text);

  // The glyph of a character; nothing outside the font.
  const StrokeGlyph* Glyph(unsigned char ch) const;

 private:
  std::array<std::optional<StrokeGlyph>, 128> glyphs_;
};

// The public-domain Hershey Roman Simplex font compiled into the program.
const StrokeFont* RomanSimplexFont();

}  // namespace kv::platform::graphics
