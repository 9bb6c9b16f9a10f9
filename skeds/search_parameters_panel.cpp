/*
 * Draws the sked search's limits and the printer switch in a light-gray panel across screen rows
 * 11-13, then loops on key reads until Esc. Each pass redraws the whole panel from the current
 * limits, so a change made by ApplySearchLimitKey or by Alt+P shows on the next pass. An ordinary
 * key goes to ApplySearchLimitKey. A zero byte marks an extended key, and its scan code comes from
 * a second read. The window state is saved on entry and put back on leaving, and it is also saved
 * and restored around the help topic.
 */
#include "skeds/search_parameters_panel.h"

#include <string>

#include "engine/real_to_text.h"
#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"

namespace kv::skeds {

namespace {

// The panel spans columns 3-77 and rows 11-13. PanelText's column and row count from 1 inside it.
constexpr platform::WindowRect kPanel{3, 11, 77, 13};
constexpr char kDegreeSign = '\xF8';

// Writes at a column and row of the panel.
void PanelText(platform::Machine& pc, int column, int row, std::string_view text,
               std::uint8_t attr) {
  // Worked: column 25, row 1 lands at screen column 3 - 1 + 25 = 27, row 11 - 1 + 1 = 11.
  screen::WriteAt(pc, kPanel.left - 1 + column, kPanel.top - 1 + row, text, attr);
}

std::uint8_t Attr(platform::Machine& pc, int background, int foreground) {
  return screen::ColorAttr(pc.console, background, foreground, true);
}

void Keyed(platform::Machine& pc, int column, std::string_view key, std::string_view text) {
  PanelText(pc, column, 3, key, Attr(pc, screen::kLightGray, screen::kRed));
  PanelText(pc, column + static_cast<int>(key.size()), 3, text,
            Attr(pc, screen::kLightGray, screen::kBlue));
}

std::string OneDecimal(engine::Real value) {
  return engine::RealToText(value, 0, 1);
}

void DrawPanel(platform::Machine& pc, const SearchLimits& limits, const PrinterSwitch& printer) {
  // The window is widened to the whole screen here. SearchParametersPanel puts the caller's window
  // back when it leaves.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  // Every panel row is blanked first, so a shorter value leaves no old characters behind, as when
  // an NR limit of 10.0 becomes 9.5.
  for (int row = kPanel.top; row <= kPanel.bottom; ++row) {
    screen::WriteCharsAt(pc, kPanel.left, row, kPanel.Width(), ' ',
                         Attr(pc, screen::kLightGray, screen::kBlack));
  }
  PanelText(pc, 25, 1, "SKED SEARCH PARAMETERS:", Attr(pc, screen::kLightGray, screen::kBlue));
  PanelText(pc, 60, 1, std::string(" Printer is ") + (printer.on ? "ON" : "OFF"),
            Attr(pc, screen::kMagenta, screen::kWhite));
  PanelText(pc, 53, 2, "<Alt>-P ", Attr(pc, screen::kLightGray, screen::kRed));
  PanelText(pc, 61, 2, "toggle printer", Attr(pc, screen::kLightGray, screen::kBlue));
  // Each key is drawn in red and the rest of its word in blue, so "W" followed by "eekends" reads
  // as Weekends.
  Keyed(pc, 2, "W", limits.weekendsOnly ? "eekends" : "hole Wk");
  Keyed(pc, 12, "N", "R<" + OneDecimal(limits.maxNr));
  Keyed(pc, 20, "D", "grd<" + OneDecimal(limits.dgrd));
  Keyed(pc, 31, "1", "el<" + OneDecimal(limits.station1Elevation) + kDegreeSign + " ");
  Keyed(pc, 41, "2", "el<" + OneDecimal(limits.station2Elevation) + kDegreeSign + " ");
  Keyed(pc, 51, "U", "se Defaults");
  Keyed(pc, 66, "<Esc>", "Quit");
}

}  // namespace

void SearchParametersPanel(platform::Machine& pc, SearchLimits& limits,
                           const SearchLimits& defaults, PrinterSwitch& printer,
                           const screen::HelpHooks& help) {
  const screen::WindowState window = screen::SaveWindowState(pc);
  for (;;) {
    DrawPanel(pc, limits, printer);
    const std::uint8_t ch = pc.ReadKey();
    if (ch == platform::key::kEsc) break;
    if (ch != 0) {
      // The result of ApplySearchLimitKey is ignored, so an unknown key only redraws the panel.
      ApplySearchLimitKey(limits, static_cast<char>(ch), defaults);
      continue;
    }
    // After a zero byte, this second read gives the scan code.
    const std::uint8_t code = pc.ReadKey();
    if (code == platform::scan::kAltP) printer.on = !printer.on;
    if (code == platform::scan::kShiftF1) {
      // The state the panel set is saved before the help topic and restored after it, so the next
      // pass redraws into the same window.
      const screen::WindowState shown = screen::SaveWindowState(pc);
      help.ShowTopic(kSearchParametersHelpTopic);
      screen::RestoreWindowState(pc, shown);
    }
  }
  screen::RestoreWindowState(pc, window);
}

}  // namespace kv::skeds
