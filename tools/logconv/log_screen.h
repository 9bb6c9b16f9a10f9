#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace kv::logconv {

// The program's screen: the shaded background, the title on row 1, and the framed
// windows its menus and jobs work in.
void DrawLogConversionScreen(platform::Machine& pc);

// A framed menu with its heading and choices; the window is left at the menu's inside.
void DrawMenu(platform::Machine& pc, std::string_view heading,
              const std::vector<std::string_view>& choices);

// Clears the job window (columns 3 to 78, rows 3 to 24) and leaves the window inside its
// frame, light grey on black, with the cursor shown.
void OpenJobWindow(platform::Machine& pc);

// Writes a question at the start of a row of the current window and reads a file name
// after it ("QUIT" when Esc is pressed).
std::string AskName(platform::Machine& pc, int row, std::string_view question);

// A file that cannot be opened: 500 Hz for 500 ms, "Unable to open <name> !" and the
// given tail on the row, then waits for Esc.
void ShowOpenFailure(platform::Machine& pc, int row, const std::string& name,
                     std::string_view tail);

// Writes a line at the start of a row of the current window.
void WriteLineAt(platform::Machine& pc, int row, std::string_view text);

// Asks a [Y/n] question at the cursor: Enter, "Y" or "y" is yes, any other key no.
bool AskYes(platform::Machine& pc, std::string_view question);

}  // namespace kv::logconv
