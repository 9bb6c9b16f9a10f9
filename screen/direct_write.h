#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine.h"

namespace kv::screen {

// Writes straight into video memory, window-relative and clipped to the current window;
// the cursor does not move. Nothing is written when the start cell lies outside the
// window; the text is cut at the window's right edge.
void WriteAt(platform::Machine& pc, int column, int row, std::string_view text, std::uint8_t attr);
void WriteCharsAt(platform::Machine& pc, int column, int row, int count, std::uint8_t ch,
                  std::uint8_t attr);

// Sets the attributes of `count` cells from an absolute screen position, leaving the
// characters alone (highlight bars, shadows). A run past the row's end goes on at the
// next row, as in video memory; cells beyond the screen are skipped.
void ChangeAttribute(platform::Machine& pc, int count, int row, int column, std::uint8_t attr);

}  // namespace kv::screen
