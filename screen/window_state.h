#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace kv::screen {

// The current window, cursor and attribute, saved and restored as a unit by every
// dialog that opens a window of its own.
struct WindowState {
  platform::WindowRect window;
  int cursorColumn = 1;  // absolute
  int cursorRow = 1;
  std::uint8_t attr = 0x07;
};

WindowState SaveWindowState(const platform::Machine& pc);
void RestoreWindowState(platform::Machine& pc, const WindowState& state);

// A copy of the whole text screen (one of the program's screen save buffers).
using ScreenBuffer = platform::ScreenBytes;
void SaveScreen(const platform::Machine& pc, ScreenBuffer& buffer);
void RestoreScreen(platform::Machine& pc, const ScreenBuffer& buffer);

// Cursor scan lines; 20h, 0 hides the cursor.
platform::CursorShape SaveCursorShape(const platform::Machine& pc);
void SetCursorShape(platform::Machine& pc, std::uint8_t start, std::uint8_t end);
void HideCursor(platform::Machine& pc);
void ShowCursor(platform::Machine& pc, const platform::CursorShape& saved);

}  // namespace kv::screen
