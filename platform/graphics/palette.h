#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics/adapter.h"

namespace kv::platform::graphics {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The sixteen colours of the PC palette, 0 black to 15 white.
const std::array<Rgb, 16>& PcColors();

// What the monitor shows for each pixel value: the PC colours, with value 0 shown in the
// background colour; a two-colour adapter shows 0 in the background colour and 1 white.
std::array<Rgb, 16> DisplayPalette(Adapter adapter, int backgroundColor);

}  // namespace kv::platform::graphics
