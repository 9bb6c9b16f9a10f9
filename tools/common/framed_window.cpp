/*
 * Sets the console window to the rectangle, fills it, shadows it when asked, then draws the frame
 * last so the fill does not cover it.
 */
#include "tools/common/framed_window.h"

namespace kv::companion {

void OpenFramedWindow(platform::Machine& pc, const platform::WindowRect& rect,
                      std::string_view title, const screen::FrameSet& frame, std::uint8_t attr,
                      bool shadow) {
  pc.console.Window(rect.left, rect.top, rect.right, rect.bottom);
  screen::FillWindow(pc, ' ', attr);
  if (shadow) screen::DrawShadow(pc, 1);
  screen::DrawFrame(pc, title, frame, attr, attr);
}

}  // namespace kv::companion
