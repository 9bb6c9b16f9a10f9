/*
 * Draws window decorations. Frames, fills and rules use the clipped window-relative writes; the
 * shadow uses absolute attribute changes. DrawFrame narrows the console's window to the frame's
 * inside, so anything drawn after it lands within the frame. DrawShadow reads whatever window is
 * current, so its shadow matches the window as it was before DrawFrame narrowed it.
 */
#include "screen/frame.h"

#include <algorithm>

#include "screen/direct_write.h"

namespace kv::screen {

namespace {
constexpr std::size_t kMaxTitle = 63;
}

void DrawFrame(platform::Machine& pc, std::string_view title, const FrameSet& frame,
               std::uint8_t titleAttr, std::uint8_t frameAttr) {
  const platform::WindowRect window = pc.console.Window();
  const int width = window.Width();
  const int height = window.Height();

  // Corners and edges are drawn top, then the sides of rows 2..height-1, then bottom; the width-2
  // edge counts leave the corner cells untouched.
  WriteCharsAt(pc, 1, 1, 1, frame[0], frameAttr);
  WriteCharsAt(pc, 2, 1, width - 2, frame[1], frameAttr);
  WriteCharsAt(pc, width, 1, 1, frame[2], frameAttr);
  for (int row = 2; row < height; ++row) {
    WriteCharsAt(pc, 1, row, 1, frame[3], frameAttr);
    WriteCharsAt(pc, width, row, 1, frame[4], frameAttr);
  }
  WriteCharsAt(pc, 1, height, 1, frame[5], frameAttr);
  WriteCharsAt(pc, 2, height, width - 2, frame[6], frameAttr);
  WriteCharsAt(pc, width, height, 1, frame[7], frameAttr);

  const std::size_t fit = static_cast<std::size_t>(std::max(width - 2, 0));
  // In a 20-wide window the title is cut to 18 characters; a 10-character title then starts at
  // column (20-10)/2+1 = 6.
  title = title.substr(0, std::min({title.size(), kMaxTitle, fit}));
  if (!title.empty()) {
    WriteAt(pc, (width - static_cast<int>(title.size())) / 2 + 1, 1, title, titleAttr);
  }

  // Shrinking only after drawing keeps later fills and writes off the frame.
  pc.console.Window(window.left + 1, window.top + 1, window.right - 1, window.bottom - 1);
}

void DrawShadow(platform::Machine& pc, int flag) {
  if (flag != 1) return;
  const platform::WindowRect window = pc.console.Window();
  constexpr std::uint8_t kShadow = 0x08;
  // ChangeAttribute takes absolute cells, so the shadow can fall outside the window, where clipped
  // writes would be dropped; the bottom strip starts 2 columns right of the left edge.
  ChangeAttribute(pc, window.Width(), window.bottom + 1, window.left + 2, kShadow);
  for (int row = window.top + 1; row <= window.bottom + 1; ++row) {
    ChangeAttribute(pc, 2, row, window.right + 1, kShadow);
  }
}

void FillWindow(platform::Machine& pc, std::uint8_t ch, std::uint8_t attr) {
  const platform::WindowRect window = pc.console.Window();
  for (int row = 1; row <= window.Height(); ++row) {
    WriteCharsAt(pc, 1, row, window.Width(), ch, attr);
  }
}

void DrawRule(platform::Machine& pc, int style, int row) {
  WriteCharsAt(pc, 1, row, pc.console.Window().Width(), style == 1 ? 205 : 196,
               pc.console.TextAttr());
}

void CenterText(platform::Machine& pc, std::string_view text, int row) {
  const int width = pc.console.Window().Width();
  // For a window 78 wide and a 10-character text: 80/2 - 10/2 = 35.
  pc.console.GotoXY((width + 2) / 2 - static_cast<int>(text.size()) / 2, row);
  pc.console.Write(text);
}

}  // namespace kv::screen
