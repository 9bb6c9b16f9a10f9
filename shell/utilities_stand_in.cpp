/*
 * Serves a pending utilities request once: a prompt on row 25 offers keys 7 and 8, the matching
 * screen runs, and the saved screen contents and window are then put back as they were.
 */
#include "shell/utilities_stand_in.h"

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"
#include "shell/calendar_screens.h"

namespace kv::shell {

void ServeUtilitiesStandIn(platform::Machine& pc, Session& session) {
  if (!session.flags.utilitiesRequest) return;
  session.flags.utilitiesRequest = false;
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  const screen::WindowState window = screen::SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::WriteAt(pc, 1, 25,
                  " Utilities: 7 = EME CALENDAR   8 = PRINTOUTS   any other key returns ",
                  screen::ColorAttr(pc.console, screen::kBlue, screen::kWhite, false));
  const std::uint8_t key = pc.ReadKey();
  // A zero key is followed by a second code, which is read and dropped here so it does not reach a
  // later read.
  if (key == 0) pc.ReadKey();
  if (key == '7') OpenEmeCalendar(pc, session);
  if (key == '8') OpenMoonPrintouts(pc, session);
  screen::RestoreScreen(pc, saved);
  screen::RestoreWindowState(pc, window);
}

}  // namespace kv::shell
