/*
 * Reads a PNG file in two passes with libpng. The classic API reads only the header, for the bit
 * depth and whether the image uses a palette; the simplified API would convert those away. The
 * simplified API then decodes the whole image into 8-bit RGB. Any failure gives nullopt.
 */
#include "tests/support/png_pixels.h"

#include <png.h>

#include <cstdio>

namespace kv::testing {

namespace {
bool ReadHeader(const std::string& path, PngPixels& out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  // libpng reports errors with a longjmp back here. A nonzero return skips to the cleanup with ok
  // still false.
  if (info != nullptr && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_read_info(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    out.palette = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    ok = true;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return ok;
}
}  // namespace

std::optional<PngPixels> ReadPng(const std::string& path) {
  PngPixels out;
  if (!ReadHeader(path, out)) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // The format is set after begin_read, so that finish_read converts to 3 bytes a pixel whatever
  // the file stores.
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // For RGB, this is width × height × 3 bytes.
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 packs the rows one after another.
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

}  // namespace kv::testing
