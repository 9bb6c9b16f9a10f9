/*
 * Saves the graphics driver's screen as a 4-bit palette PNG through libpng. WritePng checks that
 * the pixel buffer holds width times height values, turns the display palette into libpng colours,
 * and packs two pixels per byte into row buffers. It then hands these to WriteRows, which drives
 * libpng over the open file. On any failure, including a failing fclose, the written file is
 * removed.
 */
#include "platform/graphics/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/graphics/palette.h"

namespace kv::platform::graphics {

namespace {
// libpng reports errors by longjmp; this frame holds nothing that needs destroying.
bool WriteRows(std::FILE* file, int width, int height, const png_color* palette, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // After a libpng error, control comes back here with setjmp nonzero, and both structures are
  // released before reporting failure.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

bool WritePng(const std::string& path, const GraphicsDriver& driver) {
  const int width = driver.Width();
  const int height = driver.Height();
  const std::vector<std::uint8_t>& pixels = driver.Pixels();
  if (pixels.size() != static_cast<std::size_t>(width) * height) return false;

  const std::array<Rgb, 16> colors = DisplayPalette(driver.adapter(), driver.GetBkColor());
  png_color palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = {colors[i].r, colors[i].g, colors[i].b};

  // Two pixels per byte, rounded up: a width of 5 needs 3 bytes, and the low nibble of the last
  // byte stays 0.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 1) / 2;
  std::vector<png_byte> packed(rowBytes * height, 0);
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y) {
    png_bytep row = packed.data() + rowBytes * y;
    rows[y] = row;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t value = pixels[static_cast<std::size_t>(y) * width + x] & 15;
      // Even columns take the high nibble and odd columns the low one: values 3 and 10 at x 0 and
      // 1 give byte 0x3A.
      row[x / 2] = static_cast<png_byte>(row[x / 2] | (x % 2 == 0 ? value << 4 : value));
    }
  }

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = WriteRows(file, width, height, palette, rows.data());
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace kv::platform::graphics
