/*
 * Draws a framed, shadowed box by narrowing the console window to the box, clearing and framing
 * inside it, then widening the window back to the whole screen.
 */
#include "screen/shadowed_box.h"

#include "screen/frame.h"

namespace kv::screen {

void DrawShadowedBox(platform::Machine& pc, const platform::WindowRect& box, std::string_view title,
                     std::uint8_t attr) {
  platform::Console& con = pc.console;
  con.Window(box.left, box.top, box.right, box.bottom);
  con.SetTextAttr(attr);
  con.ClrScr();
  DrawShadow(pc, con.Monochrome() ? 0 : 1);
  DrawFrame(pc, title, kSingleFrame, attr, attr);
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
}

}  // namespace kv::screen
