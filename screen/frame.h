#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/machine.h"

namespace kv::screen {

// Frame characters: top-left, top edge, top-right, left edge, right edge, bottom-left,
// bottom edge, bottom-right.
using FrameSet = std::array<std::uint8_t, 8>;
inline constexpr FrameSet kSingleFrame{218, 196, 191, 179, 179, 192, 196, 217};
inline constexpr FrameSet kDoubleFrame{201, 205, 187, 186, 186, 200, 205, 188};

// Draws a frame on the outermost cells of the current window with its title centred in
// the top edge, then shrinks the window by one cell on every side. The title is cut to
// 63 characters and to the window width minus 2.
void DrawFrame(platform::Machine& pc, std::string_view title, const FrameSet& frame,
               std::uint8_t titleAttr, std::uint8_t frameAttr);

// Flag 1 darkens (attribute 8) the row below the window, shifted 2 columns right, and
// the 2 columns right of the window from its second row down; other flags do nothing.
void DrawShadow(platform::Machine& pc, int flag);

// Fills every cell of the current window.
void FillWindow(platform::Machine& pc, std::uint8_t ch, std::uint8_t attr);

// A horizontal line across the window at window row `row`: double (205) for style 1,
// else single (196), in the current attribute.
void DrawRule(platform::Machine& pc, int style, int row);

// Writes text at window row `row`, starting at column (width + 2) div 2 - length div 2.
void CenterText(platform::Machine& pc, std::string_view text, int row);

}  // namespace kv::screen
