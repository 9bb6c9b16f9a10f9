/*
 * Saves and restores the console window, the absolute cursor position, the text attribute, the
 * whole screen contents and the cursor shape by reading them from the machine's state and writing
 * them back.
 */
#include "screen/window_state.h"

namespace kv::screen {

WindowState SaveWindowState(const platform::Machine& pc) {
  return {pc.console.Window(), pc.screen.cursorColumn, pc.screen.cursorRow, pc.console.TextAttr()};
}

void RestoreWindowState(platform::Machine& pc, const WindowState& state) {
  pc.console.SetWindowRect(state.window);
  pc.screen.cursorColumn = state.cursorColumn;
  pc.screen.cursorRow = state.cursorRow;
  pc.console.SetTextAttr(state.attr);
}

void SaveScreen(const platform::Machine& pc, ScreenBuffer& buffer) {
  buffer = pc.screen.cells;
}

void RestoreScreen(platform::Machine& pc, const ScreenBuffer& buffer) {
  pc.screen.cells = buffer;
}

platform::CursorShape SaveCursorShape(const platform::Machine& pc) {
  return pc.screen.cursorShape;
}

void SetCursorShape(platform::Machine& pc, std::uint8_t start, std::uint8_t end) {
  pc.screen.cursorShape = {start, end};
}

// HideCursor keeps no record of the old shape. A caller that wants it back takes it first with
// SaveCursorShape and later hands it to ShowCursor.
void HideCursor(platform::Machine& pc) {
  SetCursorShape(pc, 0x20, 0);
}

void ShowCursor(platform::Machine& pc, const platform::CursorShape& saved) {
  SetCursorShape(pc, saved.start, saved.end);
}

}  // namespace kv::screen
