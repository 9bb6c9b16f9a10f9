/*
 * Shows a framed red box over the screen when saving fails, sends the ERR alert and waits for a
 * key. Then it puts back the screen and window exactly as they were.
 */
#include "skeds/sked_save_notice.h"

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"

namespace kv::skeds {

namespace {
constexpr int kLeft = 10, kTop = 9, kRight = 70, kBottom = 16;
// 57 characters, the room inside the frame for the reason.
constexpr int kTextWidth = kRight - kLeft - 3;
}  // namespace

void ShowSaveFailure(platform::Machine& pc, std::string_view reason, const SkedAlerts& alerts) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);

  pc.console.Window(kLeft, kTop, kRight, kBottom);
  const std::uint8_t attr = screen::ColorAttr(pc.console, screen::kRed, screen::kWhite, true);
  screen::FillWindow(pc, ' ', attr);
  screen::DrawFrame(pc, " SCHEDULES NOT SAVED ", screen::kDoubleFrame, attr, attr);
  screen::WriteAt(pc, 2, 1, "The schedule file could not be written:", attr);
  screen::WriteAt(pc, 2, 2, screen::Limit(reason, kTextWidth), attr);
  screen::WriteAt(pc, 2, 3, "The old file and KVSKD.BAK are unchanged;", attr);
  screen::WriteAt(pc, 2, 4, "your schedules are still in the editor.", attr);
  screen::WriteAt(pc, 2, 6, "Press any key to continue...", attr);
  pc.Present();
  alerts.Send(pc, "ERR");
  // Keys pressed before the box appeared are discarded, so only a new key dismisses it.
  pc.FlushKeys();
  // An extended key also consumes its scan code.
  if (pc.ReadKey() == 0) pc.ReadKey();

  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, window);
}

}  // namespace kv::skeds
