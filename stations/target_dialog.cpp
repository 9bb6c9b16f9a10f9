/*
 * Runs the F3 target choice in the star box. The target is set back to the Moon, the choices are
 * shown, and keys are read until Esc or a key that ChooseTarget accepts.
 */
#include "stations/target_dialog.h"

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/help_topics.h"
#include "screen/window_state.h"
#include "stations/tracking_box.h"

namespace kv::stations {

namespace {

constexpr int kPromptColumn = 60;
constexpr int kPromptWidth = 19;

void ShowChoices(platform::Machine& pc) {
  const std::uint8_t attr =
      screen::ColorAttr(pc.console, screen::kBlack, screen::kLightGray, false);
  screen::WriteAt(pc, 60, 4, "SELECT:  (ESC=Clr)", attr);
  screen::WriteAt(pc, 61, 6, "1 = SUN   4 = SAG", attr);
  screen::WriteAt(pc, 61, 7, "2 = CAS   5 = TAU", attr);
  screen::WriteAt(pc, 61, 8, "3 = CYG   6 = VIR", attr);
}

}  // namespace

void SelectTarget(platform::Machine& pc, TrackTarget& target, const DialogSettings& settings) {
  const screen::WindowState state = screen::SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  DrawStarBox(pc);
  ClearPromptRows(pc, kPromptColumn, kPromptWidth);
  // The target is reset before any key is read, so Esc leaves the Moon and a digit overwrites it.
  target.body = TargetBody::kMoon;
  ShowChoices(pc);
  for (;;) {
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEsc) {
      ClearStarBox(pc);
      break;
    }
    // Reading again consumes the extended key's scan code. Only Shift+F1 opens help; any other
    // extended key is ignored.
    if (key == 0) {
      if (pc.ReadKey() == platform::scan::kShiftF1) OpenHelp(pc, settings, screen::topic::kTarget);
      continue;
    }
    // A chosen target clears only the prompt rows and keeps the box, while Esc removes the whole
    // box.
    if (ChooseTarget(target, static_cast<char>(key))) {
      ClearPromptRows(pc, kPromptColumn, kPromptWidth);
      break;
    }
  }
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
