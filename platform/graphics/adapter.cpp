/*
 * Gives each known adapter its screen size and highest colour, and turns an adapter's name, in any
 * case, into the adapter.
 */
#include "platform/graphics/adapter.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kv::platform::graphics {

AdapterGeometry GeometryOf(Adapter adapter) {
  switch (adapter) {
    case Adapter::kEga:
      return {640, 350, 15};
    case Adapter::kCga:
      return {640, 200, 1};
    case Adapter::kHercules:
      return {720, 348, 1};
    case Adapter::kVga:
      break;
  }
  // VGA breaks out of the switch to share this return with any value outside the enum, so both get
  // 640 x 480 in 16 colours.
  return {640, 480, 15};
}

std::optional<Adapter> ParseAdapter(std::string_view name) {
  std::string lower(name);
  // Casting each byte to unsigned char keeps tolower defined for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "vga") return Adapter::kVga;
  if (lower == "ega") return Adapter::kEga;
  if (lower == "cga") return Adapter::kCga;
  if (lower == "hercules") return Adapter::kHercules;
  return std::nullopt;
}

}  // namespace kv::platform::graphics
