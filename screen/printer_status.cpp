/*
 * Draws the printer status box on the top row and sounds an alert when the box turns to not ready.
 */
#include "screen/printer_status.h"

#include <string>
#include <string_view>

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"

namespace kv::screen {

namespace {

constexpr int kColumn = 59;
// 59 plus the 12 characters of " Printer is " puts the state word at column 71.
constexpr int kStateColumn = 71;
constexpr int kRow = 1;
constexpr std::string_view kNotReady = "NOT READY";

std::string_view StateText(PrinterState state) {
  switch (state) {
    case PrinterState::kOff:
      // Each state is padded to the 9 characters of "NOT READY", so a shorter word overwrites a
      // longer one left there.
      return "OFF      ";
    case PrinterState::kOn:
      return "ON       ";
    case PrinterState::kNotReady:
      break;
  }
  return kNotReady;
}

bool ShowsNotReady(const platform::Machine& pc) {
  for (std::size_t i = 0; i < kNotReady.size(); ++i) {
    if (pc.screen.Char(kStateColumn + static_cast<int>(i), kRow) != kNotReady[i]) return false;
  }
  return true;
}

}  // namespace

void ShowPrinterStatus(platform::Machine& pc, PrinterState state, const MorseTiming& morse,
                       bool alerts) {
  // This is read from the screen before the box is redrawn, so only a change to not ready sounds.
  const bool wasNotReady = ShowsNotReady(pc);
  const WindowState window = SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  const std::uint8_t attr = ColorAttr(pc.console, kMagenta, kWhite, false);
  WriteAt(pc, kColumn, kRow, " Printer is " + std::string(StateText(state)) + " ", attr);
  RestoreWindowState(pc, window);
  if (state == PrinterState::kNotReady && !wasNotReady && alerts) {
    pc.Present();  // the status is on screen while the letters sound
    MorseWord(pc, morse, "NR");
  }
}

}  // namespace kv::screen
