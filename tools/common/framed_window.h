#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine.h"
#include "screen/frame.h"

namespace kv::companion {

// Opens a window of the companion programs' screens: sets it, fills it with blanks in the
// attribute, darkens its shadow when asked, and draws the frame with its title. The window
// is left at the frame's inside.
void OpenFramedWindow(platform::Machine& pc, const platform::WindowRect& rect,
                      std::string_view title, const screen::FrameSet& frame, std::uint8_t attr,
                      bool shadow = false);

}  // namespace kv::companion
