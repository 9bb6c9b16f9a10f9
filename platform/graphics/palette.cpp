/*
 * Supplies the sixteen PC colours and the palette the screen is shown in: DisplayPalette copies
 * the table, sets every entry to white for an adapter whose maxColor is below 15, then puts the
 * background colour in entry 0.
 */
#include "platform/graphics/palette.h"

namespace kv::platform::graphics {

const std::array<Rgb, 16>& PcColors() {
  static constexpr std::array<Rgb, 16> kColors = {{
      {0, 0, 0},
      {0, 0, 170},
      {0, 170, 0},
      {0, 170, 170},
      {170, 0, 0},
      {170, 0, 170},
      {170, 85, 0},
      {170, 170, 170},
      {85, 85, 85},
      {85, 85, 255},
      {85, 255, 85},
      {85, 255, 255},
      {255, 85, 85},
      {255, 85, 255},
      {255, 255, 85},
      {255, 255, 255},
  }};
  return kColors;
}

std::array<Rgb, 16> DisplayPalette(Adapter adapter, int backgroundColor) {
  std::array<Rgb, 16> palette = PcColors();
  const bool twoColors = GeometryOf(adapter).maxColor < 15;
  if (twoColors) palette.fill(PcColors()[15]);
  // The background is masked to 0-15, so a value of 17 picks entry 1.
  palette[0] = PcColors()[backgroundColor & 15];
  return palette;
}

}  // namespace kv::platform::graphics
