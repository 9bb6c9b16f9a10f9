/*
 * Turns a graphics driver's pixel buffer into terminal output through libchafa, either as coloured
 * Unicode symbols or as sixel or kitty pictures. Render compares the screen's revision, then its
 * pixels, with the copy from the last frame. ChangedCells maps the bounding box of the differing
 * pixels onto terminal cells, and RenderSymbols or RenderPicture converts only that region. In
 * symbol mode shownCells_, termFg_ and termBg_ remember each cell and the colours in use, so only
 * differing cells and needed colour changes are written. After Invalidate, the next Render clears
 * the terminal and resends everything.
 */
#include "platform/terminal/graphics_renderer.h"

#include <chafa.h>

#include <algorithm>

#include "platform/graphics/palette.h"
#include "platform/terminal/cp437.h"

namespace kv::platform {

namespace {
void AppendCursorMove(std::string& out, int column, int row) {
  // Cells count from 0 here, while the escape sequence counts from 1.
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// SGR of a colour of the terminal's sixteen (ANSI order): normal 30-37, bright 90-97.
void AppendColor(std::string& out, int color, bool background) {
  // A negative colour selects the terminal's default, 39 or 49.
  if (color < 0) {
    out += background ? "49" : "39";
    return;
  }
  // E.g. colour 12 as background gives 100 + 12 % 8 = 104.
  const int base = color < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
  out += std::to_string(base + color % 8);
}
}  // namespace

GraphicsRenderer::GraphicsRenderer(const GraphicsRendererOptions& options, ChafaTermInfo* termInfo)
    : options_(options), termInfo_(termInfo), symbols_(chafa_symbol_map_new()) {
  // The renderer takes its own reference, which the destructor releases.
  if (termInfo_ != nullptr) chafa_term_info_ref(termInfo_);
  // Block, border and space symbols with the wide and ambiguous-width ones taken out, so every
  // symbol fills exactly one cell and the cursor tracking in RenderSymbols holds.
  chafa_symbol_map_add_by_tags(
      symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                             CHAFA_SYMBOL_TAG_SPACE));
  chafa_symbol_map_remove_by_tags(
      symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_AMBIGUOUS));
}

GraphicsRenderer::~GraphicsRenderer() {
  chafa_symbol_map_unref(symbols_);
  if (termInfo_ != nullptr) chafa_term_info_unref(termInfo_);
}

int GraphicsRenderer::PixelX(int column, int width) const {
  // The product is taken in long before dividing, e.g. column 10 of 80 over 640 pixels gives 6400
  // / 80 = 80.
  return static_cast<int>(static_cast<long>(column) * width / options_.columns);
}

int GraphicsRenderer::PixelY(int row, int height) const {
  return static_cast<int>(static_cast<long>(row) * height / options_.rows);
}

GraphicsRenderer::CellRect GraphicsRenderer::ChangedCells(
    const graphics::GraphicsDriver& screen) const {
  const int width = screen.Width();
  const int height = screen.Height();
  CellRect all{0, 0, options_.columns - 1, options_.rows - 1};
  // No earlier frame, or a change of size, background colour or buffer length, counts as every
  // cell changed.
  if (!valid_ || width != sentWidth_ || height != sentHeight_ ||
      screen.GetBkColor() != sentBackground_ || sentPixels_.size() != screen.Pixels().size()) {
    return all;
  }
  const std::vector<std::uint8_t>& pixels = screen.Pixels();
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    // A row equal to the last frame is skipped with one compare before its columns are scanned.
    if (std::equal(pixels.begin() + row, pixels.begin() + row + width, sentPixels_.begin() + row))
      continue;
    y0 = std::min(y0, y);
    y1 = y;
    for (int x = 0; x < width; ++x) {
      if (pixels[row + x] == sentPixels_[row + x]) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
    }
  }
  // No pixel differs: an empty rectangle, so nothing is drawn.
  if (x1 < 0) return {};
  CellRect cells;
  // Each pixel edge maps to the cell containing it, e.g. x1 = 639 of 640 with 80 columns gives
  // cell 79.
  cells.left = static_cast<int>(static_cast<long>(x0) * options_.columns / width);
  cells.right = static_cast<int>(static_cast<long>(x1) * options_.columns / width);
  cells.top = static_cast<int>(static_cast<long>(y0) * options_.rows / height);
  cells.bottom = static_cast<int>(static_cast<long>(y1) * options_.rows / height);
  return cells;
}

std::vector<std::uint8_t> GraphicsRenderer::Rgba(const graphics::GraphicsDriver& screen, int x0,
                                                 int y0, int x1, int y1) const {
  // Pixels are palette indices; their low four bits pick one of sixteen display colours for the
  // adapter and background colour.
  const std::array<graphics::Rgb, 16> palette =
      graphics::DisplayPalette(screen.adapter(), screen.GetBkColor());
  std::vector<std::uint8_t> rgba;
  // x1 and y1 are exclusive, so this is exactly the pixel count times four.
  rgba.reserve(static_cast<std::size_t>(x1 - x0) * (y1 - y0) * 4);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const graphics::Rgb& c =
          palette[screen.Pixels()[static_cast<std::size_t>(y) * screen.Width() + x] & 15];
      rgba.insert(rgba.end(), {c.r, c.g, c.b, 255});
    }
  }
  return rgba;
}

std::string GraphicsRenderer::Render(const graphics::GraphicsDriver& screen) {
  // The same revision as the last frame sent needs no pixel comparison.
  if (valid_ && screen.Revision() == sentRevision_) return {};
  const CellRect cells = ChangedCells(screen);
  std::string out;
  if (!valid_) {
    out += "\x1b[0m\x1b[2J";
    if (options_.mode == PictureMode::kKitty) out += "\x1b_Ga=d\x1b\\";  // earlier pictures
    // Forgetting what each cell shows makes every cell differ in RenderSymbols, so after the clear
    // each changed cell is redrawn.
    shownCells_.assign(static_cast<std::size_t>(options_.columns) * options_.rows, {});
    // -2 never equals a colour chafa returns, so the first written cell always sets its colours.
    termFg_ = termBg_ = -2;
  }
  if (!cells.Empty()) {
    if (options_.mode == PictureMode::kSymbols) {
      RenderSymbols(screen, cells, out);
    } else {
      RenderPicture(screen, cells, out);
    }
  }
  valid_ = true;
  sentRevision_ = screen.Revision();
  sentWidth_ = screen.Width();
  sentHeight_ = screen.Height();
  sentBackground_ = screen.GetBkColor();
  // The whole buffer is copied for the next ChangedCells.
  sentPixels_ = screen.Pixels();
  return out;
}

void GraphicsRenderer::RenderSymbols(const graphics::GraphicsDriver& screen, const CellRect& cells,
                                     std::string& out) {
  // The changed cells' pixel span, exclusive at right and bottom, which chafa maps onto
  // cellColumns by cellRows cells.
  const int x0 = PixelX(cells.left, screen.Width());
  const int x1 = PixelX(cells.right + 1, screen.Width());
  const int y0 = PixelY(cells.top, screen.Height());
  const int y1 = PixelY(cells.bottom + 1, screen.Height());
  const int cellColumns = cells.right - cells.left + 1;
  const int cellRows = cells.bottom - cells.top + 1;

  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, cellColumns, cellRows);
  // Indexed colours come back as palette numbers that AppendColor turns into SGR codes.
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_INDEXED_16);
  chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
  chafa_canvas_config_set_symbol_map(config, symbols_);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  const std::vector<std::uint8_t> rgba = Rgba(screen, x0, y0, x1, y1);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), x1 - x0,
                               y1 - y0, (x1 - x0) * 4);

  for (int r = 0; r < cellRows; ++r) {
    int nextColumn = -1;  // where the terminal's cursor stands after the last cell written
    for (int c = 0; c < cellColumns; ++c) {
      SymbolCell cell;
      cell.ch = chafa_canvas_get_char_at(canvas, c, r);
      chafa_canvas_get_raw_colors_at(canvas, c, r, &cell.fg, &cell.bg);
      const int column = cells.left + c;
      const int row = cells.top + r;
      SymbolCell& shown = shownCells_[static_cast<std::size_t>(row) * options_.columns + column];
      // A cell that already shows this symbol and these colours is skipped; the skip breaks the
      // run, so the next written cell needs a cursor move.
      if (cell == shown) continue;
      shown = cell;
      // Each one-cell symbol moves the cursor one column right, so consecutive written cells in a
      // row need no move.
      if (nextColumn != column) AppendCursorMove(out, column, row);
      if (cell.fg != termFg_ || cell.bg != termBg_) {
        out += "\x1b[";
        AppendColor(out, cell.fg, false);
        out += ';';
        AppendColor(out, cell.bg, true);
        out += 'm';
        termFg_ = cell.fg;
        termBg_ = cell.bg;
      }
      AppendUtf8(out, cell.ch);
      nextColumn = column + 1;
    }
  }
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
}

void GraphicsRenderer::RenderPicture(const graphics::GraphicsDriver& screen, const CellRect& cells,
                                     std::string& out) {
  // Whole cell rows, so that a picture never stands half over an older one.
  const int x0 = PixelX(0, screen.Width());
  // Every column is redrawn in picture mode; only the changed row span narrows the picture.
  const int x1 = PixelX(options_.columns, screen.Width());
  const int y0 = PixelY(cells.top, screen.Height());
  const int y1 = PixelY(cells.bottom + 1, screen.Height());
  const int cellRows = cells.bottom - cells.top + 1;

  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, options_.columns, cellRows);
  // The pixel size of a cell tells chafa how large an image must be to fill these cell rows.
  chafa_canvas_config_set_cell_geometry(config, options_.cellWidth, options_.cellHeight);
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_pixel_mode(config, options_.mode == PictureMode::kKitty
                                                 ? CHAFA_PIXEL_MODE_KITTY
                                                 : CHAFA_PIXEL_MODE_SIXELS);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  const std::vector<std::uint8_t> rgba = Rgba(screen, x0, y0, x1, y1);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), x1 - x0,
                               y1 - y0, (x1 - x0) * 4);
  GString* printed = chafa_canvas_print(canvas, termInfo_);
  // The picture is printed from the left of its first cell row.
  AppendCursorMove(out, 0, cells.top);
  out.append(printed->str, printed->len);
  // The bytes were copied into `out`, so the GString and its data can be freed.
  g_string_free(printed, TRUE);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
}

}  // namespace kv::platform
