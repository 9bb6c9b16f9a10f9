#pragma once

#include <optional>
#include <string_view>

namespace kv::platform::graphics {

// The graphics adapters the program knows, with their screen geometry.
enum class Adapter { kVga, kEga, kCga, kHercules };

struct AdapterGeometry {
  int width = 640;   // pixels
  int height = 480;  // pixels
  int maxColor = 15;
};

AdapterGeometry GeometryOf(Adapter adapter);

// "vga", "ega", "cga" or "hercules" (any case); nothing for another text.
std::optional<Adapter> ParseAdapter(std::string_view name);

}  // namespace kv::platform::graphics
