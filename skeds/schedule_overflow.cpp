/*
 * Reports a schedule file too long to load in full. The message lines are written over whatever
 * screen is showing and the S O F alert sounds. The routine then waits for Esc before giving back
 * the caller's window.
 */
#include "skeds/schedule_overflow.h"

#include <array>
#include <string_view>

#include "screen/direct_write.h"
#include "screen/window_state.h"
#include "stations/dialog_settings.h"

namespace kv::skeds {

namespace {

constexpr int kColumn = 24;
constexpr int kFirstRow = 8;

// Rows 8 to 14. The lines past the 99th are not lost: rows 12 and 13 say so.
constexpr std::array<std::string_view, 7> kLines{
    "You have more than 100 schedules!! (?)", "  (the first 100 skeds are loaded...",
    "   skeds beyond that point are not",     "       available to KELVORA.)",
    "   They stay in the schedule file and",  "   are written back when it is saved.",
    "     Press <Esc> to continue...",
};

}  // namespace

void ShowScheduleOverflow(platform::Machine& pc, const SkedAlerts& alerts) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    // The lines use the console's current text attribute rather than a colour of their own.
    screen::WriteAt(pc, kColumn, kFirstRow + static_cast<int>(i), kLines[i], pc.console.TextAttr());
  }
  pc.Present();
  alerts.Send(pc, "SOF");
  stations::WaitForEsc(pc);
  screen::RestoreWindowState(pc, window);
}

}  // namespace kv::skeds
