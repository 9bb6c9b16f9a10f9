#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine.h"

namespace kv::screen {

// A rectangle of the screen cleared in `attr` and framed with a single line and its
// title in the same colours, with a shadow unless the display is monochrome. The window
// is the whole screen afterwards.
void DrawShadowedBox(platform::Machine& pc, const platform::WindowRect& box, std::string_view title,
                     std::uint8_t attr);

}  // namespace kv::screen
