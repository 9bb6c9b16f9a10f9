#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::testing {

// A PNG file read back as RGB pixels, for tests that look at pictures the program wrote.
struct PngPixels {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  bool palette = false;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row

  std::uint32_t At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  }
};

std::optional<PngPixels> ReadPng(const std::string& path);

}  // namespace kv::testing
