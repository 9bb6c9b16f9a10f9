/*
 * Parses Hershey .jhf text into a table of glyphs for the printable ASCII codes and serves the
 * compiled-in Roman Simplex font. JhfReader walks the text with a single cursor, skipping line
 * ends wherever they fall, and yields one glyph per call to Next. FromJhf assigns the glyphs to
 * codes 32 upwards in order and rejects the font when the reader failed or fewer than 95 glyphs
 * came. RomanSimplexFont parses on its first call and keeps the result.
 */
#include "platform/graphics/stroke_font.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/graphics/roman_simplex_jhf.h"

namespace kv::platform::graphics {

namespace {
constexpr unsigned char kFirstGlyph = 32;
constexpr unsigned char kLastGlyph = 126;

// Reads the digits of a fixed-width field (blanks allowed); nothing when none.
std::optional<int> FieldNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  int value = 0;
  auto [end, ec] = std::from_chars(field.data() + i, field.data() + field.size(), value);
  if (ec != std::errc{} || end == field.data() + i) return std::nullopt;
  return value;
}

class JhfReader {
 public:
  explicit JhfReader(std::string_view text) : text_(text) {}

  // The next glyph; nothing at the end or on a malformed one (`failed` tells which).
  std::optional<StrokeGlyph> Next() {
    SkipLineEnds();
    if (pos_ >= text_.size()) return std::nullopt;
    if (text_.size() - pos_ < 8) return Fail();
    // Columns 5-7 from the glyph's start hold the vertex count, which includes the edge pair; the
    // five-column number before it is skipped unread.
    const std::optional<int> count = FieldNumber(text_.substr(pos_ + 5, 3));
    if (!count || *count < 1) return Fail();
    pos_ += 8;
    StrokeGlyph glyph;
    char a = 0, b = 0;
    if (!Pair(a, b)) return Fail();
    glyph.left = a - 'R';
    glyph.right = b - 'R';
    std::vector<GlyphPoint> stroke;
    for (int i = 1; i < *count; ++i) {
      if (!Pair(a, b)) return Fail();
      // " R" lifts the pen: the stroke so far is kept and a new one begins, and repeated lifts add
      // no empty stroke.
      if (a == ' ' && b == 'R') {
        if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({a - 'R', b - 'R'});
    }
    if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
    return glyph;
  }

  bool failed() const { return failed_; }

 private:
  std::optional<StrokeGlyph> Fail() {
    failed_ = true;
    return std::nullopt;
  }
  void SkipLineEnds() {
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
  }
  // One vertex: two characters, lines continued where a glyph wraps.
  bool Pair(char& a, char& b) { return Char(a) && Char(b); }
  bool Char(char& c) {
    SkipLineEnds();
    if (pos_ >= text_.size()) return false;
    c = text_[pos_++];
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};
}  // namespace

std::optional<StrokeFont> StrokeFont::FromJhf(std::string_view text) {
  StrokeFont font;
  JhfReader reader(text);
  unsigned ch = kFirstGlyph;
  while (std::optional<StrokeGlyph> glyph = reader.Next()) {
    // Glyphs beyond code 126 are ignored rather than treated as an error.
    if (ch > kLastGlyph) break;
    font.glyphs_[ch++] = std::move(*glyph);
  }
  if (reader.failed() || ch <= kLastGlyph) return std::nullopt;
  return font;
}

const StrokeGlyph* StrokeFont::Glyph(unsigned char ch) const {
  if (ch >= glyphs_.size() || !glyphs_[ch]) return nullptr;
  return &*glyphs_[ch];
}

const StrokeFont* RomanSimplexFont() {
  static const std::optional<StrokeFont> font = StrokeFont::FromJhf(RomanSimplexJhf());
  // Null when the compiled-in text fails to parse; the parse is not retried.
  return font ? &*font : nullptr;
}

}  // namespace kv::platform::graphics
