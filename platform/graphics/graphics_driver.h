#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/adapter.h"

namespace kv::platform::graphics {

// Result codes of InitGraph.
inline constexpr int kGraphicsOk = 0;
inline constexpr int kGraphicsNotInitialized = -1;
inline constexpr int kGraphicsFontMissing = -8;

enum class WriteMode { kCopy, kXor };
enum class PutOp { kCopy, kXor, kOr, kAnd, kNot };
enum class FillKind { kEmpty, kSolid, kUser };
enum class TextFont { kDefault, kStroked };
enum class HorizontalJustify { kLeft, kCenter, kRight };
enum class VerticalJustify { kBottom, kCenter, kTop };

// Line styles as 16-bit patterns, the first pixel in bit 15.
inline constexpr std::uint16_t kSolidLine = 0xFFFF;
inline constexpr std::uint16_t kDottedLine = 0xCCCC;
inline constexpr std::uint16_t kCenterLine = 0xFC78;
inline constexpr std::uint16_t kDashedLine = 0xF8F8;
inline constexpr int kNormalWidth = 1;
inline constexpr int kThickWidth = 3;

using FillPattern = std::array<std::uint8_t, 8>;

struct Viewport {
  int left = 0, top = 0, right = 0, bottom = 0;  // absolute pixels, edges included
  bool clip = true;
  bool operator==(const Viewport&) const = default;
};

struct TextSettings {
  TextFont font = TextFont::kDefault;
  int size = 1;  // 1..10
  HorizontalJustify horizontal = HorizontalJustify::kLeft;
  VerticalJustify vertical = VerticalJustify::kTop;
  bool operator==(const TextSettings&) const = default;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The graphics screen and the driver operations a program draws with: an indexed
// framebuffer of 16 (or, on two-colour adapters, 2) colours in the geometry of the
// adapter, a viewport with clipping, the current position, colour, line style and write
// mode, fill pattern and text settings. Coordinates given to the drawing operations are
// relative to the viewport; pixel values are colours 0..maxColor.
class GraphicsDriver {
 public:
  // Sets the adapter the next InitGraph starts (the machine's "hardware").
  void SelectAdapter(Adapter adapter) { adapter_ = adapter; }
  Adapter adapter() const { return adapter_; }

  // Starts graphics on the selected adapter, clears the screen and resets every setting;
  // kGraphicsOk or an error code (kGraphicsFontMissing when the stroked font cannot be
  // had).
  int InitGraph();
  // Back to the text screen; the pixels stay as they were until the next start.
  void RestoreCrtMode() { active_ = false; }
  // Graphics again after RestoreCrtMode: screen cleared, settings reset.
  void SetGraphMode();
  void CloseGraph();
  // Whether the graphics screen is what the monitor shows.
  bool Active() const { return active_; }

  int MaxX() const { return width_ - 1; }
  int MaxY() const { return height_ - 1; }
  int MaxColor() const { return maxColor_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Viewport and clearing.
  void SetViewport(int left, int top, int right, int bottom, bool clip);
  const Viewport& GetViewport() const { return viewport_; }
  void ClearViewport();
  void ClearDevice();

  // Colours.
  void SetColor(int color) { color_ = Clamp(color); }
  int GetColor() const { return color_; }
  void SetBkColor(int color) {
    bkColor_ = color & 15;
    ++revision_;
  }
  int GetBkColor() const { return bkColor_; }

  // Lines.
  void SetLineStyle(std::uint16_t pattern, int thickness);
  void SetWriteMode(WriteMode mode) { writeMode_ = mode; }
  // Between BeginFigure and EndFigure, XOR drawing collects its pixels and EndFigure
  // inverts each of them once, however many lines of the figure cross it; so a figure of
  // touching lines shows whole and drawing it again still erases it exactly.
  void BeginFigure();
  void EndFigure();
  void MoveTo(int x, int y) { position_ = {x, y}; }
  void MoveRel(int dx, int dy) { position_ = {position_.x + dx, position_.y + dy}; }
  Point Position() const { return position_; }
  void Line(int x1, int y1, int x2, int y2);
  void LineTo(int x, int y);
  void Rectangle(int left, int top, int right, int bottom);
  void PutPixel(int x, int y, int color);
  // The colour of a pixel; 0 outside the screen.
  int GetPixel(int x, int y) const;

  // Fills.
  void SetFillStyle(FillKind kind, int color);
  void SetFillPattern(const FillPattern& pattern, int color);
  // Fills the area around (x, y) up to pixels of the border colour, within the clip.
  void FloodFill(int x, int y, int border);
  void Bar(int left, int top, int right, int bottom);

  // Text.
  void SetTextStyle(TextFont font, int size);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  const TextSettings& GetTextSettings() const { return text_; }
  void SetTextSettings(const TextSettings& settings) { text_ = settings; }
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;
  void OutTextXY(int x, int y, std::string_view text);
  // At the current position, which moves past the text when it is left-justified.
  void OutText(std::string_view text);

  // Images: a 4-byte header (width, height, 16-bit little-endian) and the pixel rows,
  // 4 bits a pixel (high nibble first) or on two-colour adapters 1 bit a pixel (high bit
  // first), each row padded to whole bytes.
  // The size of the image of a rectangle; 0 when it is larger than one 64 KB block.
  unsigned ImageSize(int left, int top, int right, int bottom) const;
  // Appends the image of a rectangle (viewport-relative) to `out`.
  void GetImage(int left, int top, int right, int bottom, std::vector<std::uint8_t>& out) const;
  // Puts an image at (x, y); false when the block is not a whole image.
  bool PutImage(int x, int y, const std::uint8_t* image, std::size_t size, PutOp op);

  // The screen's pixel values, row by row.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Counts every change of the pixels or of the background colour.
  std::uint64_t Revision() const { return revision_; }

 private:
  int Clamp(int color) const { return color > maxColor_ ? maxColor_ : (color < 0 ? 0 : color); }
  void ResetSettings();
  // Absolute pixel operations, clipped to the viewport (when clipping) and the screen.
  bool Visible(int ax, int ay) const;
  void Plot(int ax, int ay, int color, WriteMode mode);
  void ThinLine(int x1, int y1, int x2, int y2, int shift, bool shiftX);
  void StyledLine(int x1, int y1, int x2, int y2);
  bool FillBit(int ax, int ay) const;
  void DrawText(int x, int y, std::string_view text);
  int Index(int ax, int ay) const { return ay * width_ + ax; }
  int BitsPerPixel() const { return maxColor_ >= 15 ? 4 : 1; }

  Adapter adapter_ = Adapter::kVga;
  bool initialized_ = false;
  bool active_ = false;
  int width_ = 640;
  int height_ = 480;
  int maxColor_ = 15;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 0;
  bool collecting_ = false;
  std::vector<std::pair<int, std::uint8_t>> figure_;  // pixel index, colour

  Viewport viewport_;
  Point position_;
  int color_ = 15;
  int bkColor_ = 0;
  std::uint16_t linePattern_ = kSolidLine;
  int thickness_ = kNormalWidth;
  WriteMode writeMode_ = WriteMode::kCopy;
  FillKind fillKind_ = FillKind::kSolid;
  FillPattern fillPattern_{};
  int fillColor_ = 15;
  TextSettings text_;
};

}  // namespace kv::platform::graphics
