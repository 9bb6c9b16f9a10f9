/*
 * Writes the printer state into row 1 and sounds N R only when NOT READY newly appears there.
 */
#include "skeds/printer_status.h"

#include <string>

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/screen_read.h"
#include "screen/window_state.h"

namespace kv::skeds {

namespace {
constexpr int kRow = 1;
constexpr int kColumn = 59;
constexpr std::string_view kLead = " Printer is ";
constexpr int kStateColumn = kColumn + static_cast<int>(kLead.size());
}  // namespace

void ShowPrinterStatus(platform::Machine& pc, std::string_view state, const SkedAlerts& alerts) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  // The screen is read before the write, so once NOT READY is showing, repeated calls with it stay
  // silent until another state replaces it.
  const bool newlyNotReady = state == kPrinterNotReady &&
                             screen::ReadScreenText(pc, static_cast<int>(kPrinterNotReady.size()),
                                                    kStateColumn, kRow) != kPrinterNotReady;
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  const std::uint8_t attr = screen::ColorAttr(pc.console, screen::kMagenta, screen::kWhite, true);
  screen::WriteAt(pc, kColumn, kRow, std::string(kLead) + std::string(state), attr);
  screen::RestoreWindowState(pc, window);
  if (newlyNotReady) {
    // The screen is presented before the alert, so the new state is visible while the alert
    // sounds.
    pc.Present();
    alerts.Send(pc, "NR");
  }
}

}  // namespace kv::skeds
