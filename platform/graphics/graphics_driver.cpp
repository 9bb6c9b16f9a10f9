/*
 * Keeps the graphics screen and carries out drawing on it. InitGraph takes the adapter's geometry
 * and, through SetGraphMode, sizes a zeroed pixel buffer and resets the drawing state; drawing
 * calls need that buffer, so InitGraph comes first. Drawing calls turn viewport-relative
 * coordinates into absolute ones and go through Plot, which clips with Visible and writes the
 * pixel or, between BeginFigure and EndFigure, queues XOR pixels for EndFigure to flip once each.
 * Lines follow a 16-bit style pattern, fills an 8 x 8 pattern, text is laid out by GlyphPainter,
 * and images are packed in the header-plus-rows format. Public calls that can change pixels or the
 * background bump revision_.
 */
#include "platform/graphics/graphics_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/glyph_painter.h"
#include "platform/graphics/line_walk.h"
#include "platform/graphics/stroke_font.h"

namespace kv::platform::graphics {

namespace {
constexpr unsigned kLargestImage = 65535;
constexpr std::size_t kImageHeaderBytes = 4;
}  // namespace

int GraphicsDriver::InitGraph() {
  // Fails before any state changes, so a failed start leaves the mode, geometry and pixels as they
  // were.
  if (RomanSimplexFont() == nullptr) return kGraphicsFontMissing;
  const AdapterGeometry geometry = GeometryOf(adapter_);
  width_ = geometry.width;
  height_ = geometry.height;
  maxColor_ = geometry.maxColor;
  initialized_ = true;
  // SetGraphMode does nothing unless initialized_ is set, so the flag has to come first.
  SetGraphMode();
  return kGraphicsOk;
}

void GraphicsDriver::SetGraphMode() {
  if (!initialized_) return;
  // One byte per pixel whatever the colour count; VGA takes 640 * 480 = 307200 bytes, all colour
  // 0.
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  bkColor_ = 0;
  ResetSettings();
  active_ = true;
  ++revision_;
}

void GraphicsDriver::CloseGraph() {
  active_ = false;
  initialized_ = false;
}

void GraphicsDriver::ResetSettings() {
  viewport_ = {0, 0, width_ - 1, height_ - 1, true};
  position_ = {};
  // Drawing and fill colours start at the brightest colour the adapter has.
  color_ = maxColor_;
  linePattern_ = kSolidLine;
  thickness_ = kNormalWidth;
  writeMode_ = WriteMode::kCopy;
  fillKind_ = FillKind::kSolid;
  fillColor_ = maxColor_;
  text_ = {};
}

void GraphicsDriver::SetViewport(int left, int top, int right, int bottom, bool clip) {
  // A viewport reaching off the screen or with its edges crossed is ignored, keeping the old
  // viewport and position.
  if (left < 0 || top < 0 || right >= width_ || bottom >= height_ || left > right || top > bottom) {
    return;
  }
  viewport_ = {left, top, right, bottom, clip};
  // The current position is viewport-relative, so a new viewport puts it back at its corner.
  position_ = {};
}

void GraphicsDriver::ClearViewport() {
  for (int y = viewport_.top; y <= viewport_.bottom; ++y) {
    std::fill_n(pixels_.begin() + Index(viewport_.left, y), viewport_.right - viewport_.left + 1,
                0);
  }
  position_ = {};
  ++revision_;
}

void GraphicsDriver::ClearDevice() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  position_ = {};
  ++revision_;
}

bool GraphicsDriver::Visible(int ax, int ay) const {
  if (ax < 0 || ay < 0 || ax >= width_ || ay >= height_) return false;
  if (!viewport_.clip) return true;
  return ax >= viewport_.left && ax <= viewport_.right && ay >= viewport_.top &&
         ay <= viewport_.bottom;
}

void GraphicsDriver::BeginFigure() {
  collecting_ = true;
  figure_.clear();
}

void GraphicsDriver::EndFigure() {
  collecting_ = false;
  // The stable sort by pixel index brings repeats together, so the loop flips each pixel once with
  // the colour first queued for it; two XOR lines crossing at one pixel flip it once instead of
  // restoring it.
  std::stable_sort(figure_.begin(), figure_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int last = -1;
  for (const auto& [index, color] : figure_) {
    if (index == last) continue;
    last = index;
    pixels_[index] = static_cast<std::uint8_t>((pixels_[index] ^ color) & maxColor_);
  }
  figure_.clear();
  ++revision_;
}

void GraphicsDriver::Plot(int ax, int ay, int color, WriteMode mode) {
  if (!Visible(ax, ay)) return;
  // Only XOR plots are deferred; copy-mode plots during a figure land at once.
  if (collecting_ && mode == WriteMode::kXor) {
    figure_.emplace_back(Index(ax, ay), static_cast<std::uint8_t>(color));
    return;
  }
  std::uint8_t& pixel = pixels_[Index(ax, ay)];
  // XOR results are masked to the adapter's colours; copy writes the colour as given, and every
  // caller passes a colour already clamped.
  pixel = static_cast<std::uint8_t>(mode == WriteMode::kXor ? (pixel ^ color) & maxColor_ : color);
}

void GraphicsDriver::PutPixel(int x, int y, int color) {
  Plot(viewport_.left + x, viewport_.top + y, Clamp(color), WriteMode::kCopy);
  ++revision_;
}

int GraphicsDriver::GetPixel(int x, int y) const {
  const int ax = viewport_.left + x;
  const int ay = viewport_.top + y;
  // Reads go by the screen edges only, not the viewport's clip, and give 0 before the buffer
  // exists.
  if (ax < 0 || ay < 0 || ax >= width_ || ay >= height_ || pixels_.empty()) return 0;
  return pixels_[Index(ax, ay)];
}

void GraphicsDriver::SetLineStyle(std::uint16_t pattern, int thickness) {
  linePattern_ = pattern;
  // Any thickness other than kThickWidth draws at normal width.
  thickness_ = thickness == kThickWidth ? kThickWidth : kNormalWidth;
}

// One line of the style's pattern, moved `shift` pixels across its direction.
void GraphicsDriver::ThinLine(int x1, int y1, int x2, int y2, int shift, bool shiftX) {
  int step = 0;
  WalkLine(x1, y1, x2, y2, [&](int x, int y) {
    // Bit 15 goes first and the pattern restarts on each line, repeating every 16 pixels;
    // kDottedLine, 0xCCCC, draws two pixels and skips two.
    if ((linePattern_ >> (15 - (step++ & 15))) & 1) {
      Plot(x + (shiftX ? shift : 0), y + (shiftX ? 0 : shift), color_, writeMode_);
    }
  });
}

void GraphicsDriver::StyledLine(int x1, int y1, int x2, int y2) {
  // A thick line is three thin lines side by side, shifted in x for steep lines and in y for flat
  // ones, so the width runs across the line.
  const bool shiftX = std::abs(y2 - y1) > std::abs(x2 - x1);  // steep lines widen sideways
  ThinLine(x1, y1, x2, y2, 0, shiftX);
  if (thickness_ == kThickWidth) {
    ThinLine(x1, y1, x2, y2, -1, shiftX);
    ThinLine(x1, y1, x2, y2, 1, shiftX);
  }
}

void GraphicsDriver::Line(int x1, int y1, int x2, int y2) {
  StyledLine(viewport_.left + x1, viewport_.top + y1, viewport_.left + x2, viewport_.top + y2);
  ++revision_;
}

void GraphicsDriver::LineTo(int x, int y) {
  // Draws from the current position, then makes the end point the new position.
  Line(position_.x, position_.y, x, y);
  position_ = {x, y};
}

void GraphicsDriver::Rectangle(int left, int top, int right, int bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  // Each corner is drawn by two lines, so under XOR outside a figure the corner pixels flip back.
  Line(left, bottom, left, top);
}

void GraphicsDriver::SetFillStyle(FillKind kind, int color) {
  fillKind_ = kind;
  fillColor_ = Clamp(color);
}

void GraphicsDriver::SetFillPattern(const FillPattern& pattern, int color) {
  fillPattern_ = pattern;
  fillKind_ = FillKind::kUser;
  fillColor_ = Clamp(color);
}

bool GraphicsDriver::FillBit(int ax, int ay) const {
  switch (fillKind_) {
    case FillKind::kEmpty:
      return false;
    case FillKind::kSolid:
      return true;
    case FillKind::kUser:
      break;
  }
  // Row ay & 7 and bit 7 - (ax & 7) of the pattern, taken at absolute coordinates, so neighbouring
  // fills line up.
  return (fillPattern_[ay & 7] >> (7 - (ax & 7))) & 1;
}

void GraphicsDriver::Bar(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int ax = viewport_.left + x;
      const int ay = viewport_.top + y;
      // Bars ignore the write mode and paint pattern gaps in colour 0 instead of leaving them.
      if (Visible(ax, ay)) Plot(ax, ay, FillBit(ax, ay) ? fillColor_ : 0, WriteMode::kCopy);
    }
  }
  ++revision_;
}

void GraphicsDriver::FloodFill(int x, int y, int border) {
  border = Clamp(border);
  const int ax = viewport_.left + x;
  const int ay = viewport_.top + y;
  // A seed outside the clip or on the border colour fills nothing.
  if (!Visible(ax, ay) || pixels_[Index(ax, ay)] == border) return;
  // Find the area first, then paint it: a pattern paints pixels that are neither the
  // border nor what was there, so painting while searching would lose the way.
  std::vector<bool> inside(pixels_.size(), false);
  std::vector<Point> stack{{ax, ay}};
  // A pixel is open when visible, not yet taken, and not the border colour.
  auto open = [&](int px, int py) {
    return Visible(px, py) && !inside[Index(px, py)] && pixels_[Index(px, py)] != border;
  };
  while (!stack.empty()) {
    const Point seed = stack.back();
    stack.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int l = seed.x;
    while (open(l - 1, seed.y)) --l;
    int r = seed.x;
    while (open(r + 1, seed.y)) ++r;
    for (int px = l; px <= r; ++px) {
      inside[Index(px, seed.y)] = true;
      for (int py : {seed.y - 1, seed.y + 1}) {
        // Pushes one seed per run of open pixels above and below the span: where a run starts
        // inside the span, or at the span's left end when the run comes in from its left.
        if (open(px, py) && !open(px - 1, py))
          stack.push_back({px, py});
        else if (px == l && open(px, py))
          stack.push_back({px, py});
      }
    }
  }
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (!inside[i]) continue;
    // The inside flags share the pixel layout, so the index gives back x and y.
    const int px = static_cast<int>(i % width_);
    const int py = static_cast<int>(i / width_);
    // Pattern bits come from absolute coordinates as in Bar, and pattern gaps become colour 0.
    pixels_[i] = static_cast<std::uint8_t>(FillBit(px, py) ? fillColor_ : 0);
  }
  ++revision_;
}

void GraphicsDriver::SetTextStyle(TextFont font, int size) {
  text_.font = font;
  // Sizes outside 1..10 are pulled to the nearest end.
  text_.size = std::clamp(size, 1, 10);
}

void GraphicsDriver::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  text_.horizontal = horizontal;
  text_.vertical = vertical;
}

int GraphicsDriver::TextWidth(std::string_view text) const {
  return GlyphPainter(text_).Width(text);
}

int GraphicsDriver::TextHeight(std::string_view) const {
  return GlyphPainter(text_).Height();
}

void GraphicsDriver::DrawText(int x, int y, std::string_view text) {
  const GlyphPainter painter(text_);
  int left = x;
  switch (text_.horizontal) {
    case HorizontalJustify::kLeft:
      break;
    case HorizontalJustify::kCenter:
      // Text 40 pixels wide centred at x = 100 starts at 80.
      left = x - painter.Width(text) / 2;
      break;
    case HorizontalJustify::kRight:
      left = x - painter.Width(text);
      break;
  }
  int top = y;
  switch (text_.vertical) {
    case VerticalJustify::kTop:
      break;
    case VerticalJustify::kCenter:
      top = y - painter.Height() / 2;
      break;
    case VerticalJustify::kBottom:
      // Bottom-justified text puts its box's last row on y, hence the + 1.
      top = y - painter.Height() + 1;
      break;
  }
  painter.Paint(text, viewport_.left + left, viewport_.top + top,
                [this](int ax, int ay) { Plot(ax, ay, color_, WriteMode::kCopy); });
  ++revision_;
}

void GraphicsDriver::OutTextXY(int x, int y, std::string_view text) {
  DrawText(x, y, text);
}

void GraphicsDriver::OutText(std::string_view text) {
  DrawText(position_.x, position_.y, text);
  // Centred or right-justified text leaves the position where it was.
  if (text_.horizontal == HorizontalJustify::kLeft) position_.x += TextWidth(text);
}

unsigned GraphicsDriver::ImageSize(int left, int top, int right, int bottom) const {
  const long w = std::abs(right - left) + 1;
  const long h = std::abs(bottom - top) + 1;
  // A 10 x 2 image in 16 colours takes 4 + 2 * ((10 * 4 + 7) / 8) = 4 + 2 * 5 = 14 bytes.
  const long size = static_cast<long>(kImageHeaderBytes) + h * ((w * BitsPerPixel() + 7) / 8);
  return size > static_cast<long>(kLargestImage) ? 0 : static_cast<unsigned>(size);
}

void GraphicsDriver::GetImage(int left, int top, int right, int bottom,
                              std::vector<std::uint8_t>& out) const {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const int w = right - left + 1;
  const int h = bottom - top + 1;
  const int bpp = BitsPerPixel();
  // Two pixels to a byte with 4 bits, eight with 1 bit.
  const int perByte = 8 / bpp;
  out.push_back(static_cast<std::uint8_t>(w & 0xFF));
  out.push_back(static_cast<std::uint8_t>(w >> 8));
  out.push_back(static_cast<std::uint8_t>(h & 0xFF));
  out.push_back(static_cast<std::uint8_t>(h >> 8));
  for (int y = top; y <= bottom; ++y) {
    for (int x0 = 0; x0 < w; x0 += perByte) {
      std::uint8_t byte = 0;
      for (int k = 0; k < perByte; ++k) {
        // Columns past the width pad the row's last byte with 0; GetPixel takes viewport-relative
        // coordinates, as left and y are.
        const int value = x0 + k < w ? GetPixel(left + x0 + k, y) : 0;
        // The first pixel of a byte goes highest: with 4 bits, k = 0 shifts by 4 and k = 1 by 0.
        byte = static_cast<std::uint8_t>(byte | value << (8 - bpp * (k + 1)));
      }
      out.push_back(byte);
    }
  }
}

bool GraphicsDriver::PutImage(int x, int y, const std::uint8_t* image, std::size_t size, PutOp op) {
  if (size < kImageHeaderBytes) return false;
  const int w = image[0] | image[1] << 8;
  const int h = image[2] | image[3] << 8;
  const int bpp = BitsPerPixel();
  const std::size_t rowBytes = (static_cast<std::size_t>(w) * bpp + 7) / 8;
  // Rejects an empty image, or a block shorter than its header claims, before any row is read.
  if (w == 0 || h == 0 || size < kImageHeaderBytes + rowBytes * h) return false;
  const std::uint8_t* rows = image + kImageHeaderBytes;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const int bit = col * bpp;
      // Each pixel is unpacked high bits first and masked to the adapter's colours.
      const int value = (rows[row * rowBytes + bit / 8] >> (8 - bpp - bit % 8)) & maxColor_;
      const int ax = viewport_.left + x + col;
      const int ay = viewport_.top + y + row;
      // Pixels outside the clip or the screen are skipped one by one, so an image may stand partly
      // off the screen.
      if (!Visible(ax, ay)) continue;
      std::uint8_t& pixel = pixels_[Index(ax, ay)];
      switch (op) {
        case PutOp::kCopy:
          pixel = static_cast<std::uint8_t>(value);
          break;
        case PutOp::kXor:
          pixel = static_cast<std::uint8_t>(pixel ^ value);
          break;
        case PutOp::kOr:
          pixel = static_cast<std::uint8_t>(pixel | value);
          break;
        case PutOp::kAnd:
          pixel = static_cast<std::uint8_t>(pixel & value);
          break;
        case PutOp::kNot:
          // kNot writes the image's inverse and ignores what the pixel held.
          pixel = static_cast<std::uint8_t>(~value & maxColor_);
          break;
      }
    }
  }
  ++revision_;
  return true;
}

}  // namespace kv::platform::graphics
