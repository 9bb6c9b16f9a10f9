#pragma once

#include <string_view>

#include "platform/machine.h"

namespace kv::viewer {

// The program's screen: the shaded background, the title on row 1, the maker on row 25
// and the shadowed status window (" Status ", columns 15 to 65, rows 9 to 16). The window
// is left at the status window's inside.
void DrawViewerScreen(platform::Machine& pc);

// The current step, centred on the status window's third row.
void ShowStatus(platform::Machine& pc, std::string_view text);
// A number in the step's text, at a column of that row.
void ShowStatusNumber(platform::Machine& pc, int column, std::string_view number);

// Neither "SCHED.SKD" nor "SCHED.SRT": says so and waits for a key.
void ShowNothingToView(platform::Machine& pc);

}  // namespace kv::viewer
