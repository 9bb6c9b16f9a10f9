#pragma once

#include <cstdint>

namespace kv::screen {

// Display adapter types as the programs classify them.
enum class Adapter : int { kMonochrome = 0, kCga = 1, kEga = 2, kMcga = 3, kVga = 4 };

struct VideoInfo {
  std::uint16_t segment = 0xB800;
  Adapter adapter = Adapter::kVga;
  bool snowCheck = false;  // retrace waits, needed on a CGA only
};

// What this platform is: a colour VGA text screen, so no retrace waits.
VideoInfo DetectVideo();

}  // namespace kv::screen
