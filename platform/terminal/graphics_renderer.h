#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics_driver.h"

// libchafa's types, kept out of the users of this header.
typedef struct ChafaTermInfo ChafaTermInfo;
typedef struct ChafaSymbolMap ChafaSymbolMap;

namespace kv::platform {

// How the terminal is shown pictures: Unicode symbol cells everywhere, sixel or kitty's
// graphics protocol where the terminal has them.
enum class PictureMode { kSymbols, kSixel, kKitty };

struct GraphicsRendererOptions {
  PictureMode mode = PictureMode::kSymbols;
  int columns = 80;  // the terminal's size in cells
  int rows = 25;
  int cellWidth = 8;  // pixels of one cell (pixel modes)
  int cellHeight = 16;
};

// Turns the graphics screen into the bytes that bring the terminal from what it shows to
// the picture, through libchafa, scaled to the whole terminal as a monitor stretches
// every mode to its glass. Only what changed is sent: the cells over the pixels that
// changed since the last frame, and in symbol mode only those of them whose symbol or
// colours differ. Pure: it keeps a copy of what it sent and touches no terminal.
class GraphicsRenderer {
 public:
  GraphicsRenderer(const GraphicsRendererOptions& options, ChafaTermInfo* termInfo);
  ~GraphicsRenderer();
  GraphicsRenderer(const GraphicsRenderer&) = delete;
  GraphicsRenderer& operator=(const GraphicsRenderer&) = delete;

  // The bytes for one frame; empty when the terminal already shows the screen.
  std::string Render(const graphics::GraphicsDriver& screen);
  // What the terminal shows is unknown: the next frame sends the whole picture.
  void Invalidate() { valid_ = false; }
  const GraphicsRendererOptions& options() const { return options_; }

 private:
  struct CellRect {
    int left = 0, top = 0, right = -1, bottom = -1;  // cells, edges included
    bool Empty() const { return right < left || bottom < top; }
  };
  struct SymbolCell {
    char32_t ch = 0;
    int fg = -2;
    int bg = -2;
    bool operator==(const SymbolCell&) const = default;
  };

  // The first pixel column (row) of a cell column (row); cell n spans up to n + 1's.
  int PixelX(int column, int width) const;
  int PixelY(int row, int height) const;
  CellRect ChangedCells(const graphics::GraphicsDriver& screen) const;
  std::vector<std::uint8_t> Rgba(const graphics::GraphicsDriver& screen, int x0, int y0, int x1,
                                 int y1) const;
  void RenderSymbols(const graphics::GraphicsDriver& screen, const CellRect& cells,
                     std::string& out);
  void RenderPicture(const graphics::GraphicsDriver& screen, const CellRect& cells,
                     std::string& out);

  GraphicsRendererOptions options_;
  ChafaTermInfo* termInfo_;
  ChafaSymbolMap* symbols_;
  bool valid_ = false;
  int sentWidth_ = 0;
  int sentHeight_ = 0;
  int sentBackground_ = -1;
  std::uint64_t sentRevision_ = 0;
  std::vector<std::uint8_t> sentPixels_;
  std::vector<SymbolCell> shownCells_;  // symbol mode: what each cell shows
  int termFg_ = -2;                     // the colours the terminal writes with; -2 unknown
  int termBg_ = -2;
};

}  // namespace kv::platform
