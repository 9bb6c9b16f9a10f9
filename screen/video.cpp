/*
 * Always reports the same fixed video values, whatever the hardware.
 */
#include "screen/video.h"

namespace kv::screen {

VideoInfo DetectVideo() {
  return VideoInfo{0xB800, Adapter::kVga, false};
}

}  // namespace kv::screen
