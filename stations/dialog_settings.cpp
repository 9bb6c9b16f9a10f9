/*
 * Small helpers shared by the station dialogs: the alert sound, help around the dialog's own
 * window and cursor, the entry line's setup, and a wait for Esc.
 */
#include "stations/dialog_settings.h"

#include <string>

#include "platform/key_codes.h"
#include "screen/window_state.h"

namespace kv::stations {

void SoundAlert(platform::Machine& pc, const DialogSettings& settings, std::string_view word) {
  if (settings.audioAlertsOn) screen::MorseWord(pc, settings.morse, word);
}

void OpenHelp(platform::Machine& pc, const DialogSettings& settings, std::string_view topic) {
  if (!settings.help) return;
  // The help callback may change the window and cursor, so both are saved first and put back after
  // it returns.
  const screen::WindowState state = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  settings.help(topic);
  screen::RestoreWindowState(pc, state);
  pc.screen.cursorShape = cursor;
}

InputLineSetup EntryLineSetup(const DialogSettings& settings, std::string_view topic) {
  InputLineSetup setup;
  setup.cursor = settings.cursor;
  setup.mouse = settings.mouse;
  if (settings.help) {
    // The closure keeps its own copies of the callback and the topic, so it does not depend on the
    // caller's string_view outliving the setup.
    setup.help = [help = settings.help, name = std::string(topic)] { help(name); };
  }
  return setup;
}

void WaitForEsc(platform::Machine& pc) {
  for (;;) {
    const std::uint8_t key = pc.ReadKey();
    if (key == platform::key::kEsc) return;
    // Reads and drops the scan code that follows a 0.
    if (key == 0) pc.ReadKey();
  }
}

}  // namespace kv::stations
