#pragma once

#include <cstdint>
#include <string>

namespace kv::platform {

// Appends the SGR sequence that shows a PC attribute's foreground and background.
// The blink bit is left out: blinking is done by the renderer. Terminals with only
// eight colours get bright foregrounds through bold.
void AppendSgr(std::string& out, std::uint8_t attr, bool brightViaBold);

}  // namespace kv::platform
