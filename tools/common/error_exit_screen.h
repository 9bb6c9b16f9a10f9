#pragma once

#include <string>

#include "platform/machine.h"

namespace kv::companion {

inline constexpr const char* kProcessNotCompleted =
    "ERROR! Process not completed.... press any key";

// The companion programs' error screen: 500 Hz for 500 ms, the screen cleared, a box at
// columns 10 to 70 of rows 10 to 14 saying "ERROR! Process not completed.... press any
// key" and, under it, `detail` (what failed) when there is one; then waits for a key.
void ShowErrorExitScreen(platform::Machine& pc, const std::string& detail);

// The exit handler of kvcvtlog and kvcvtdir: the full screen, light grey on black, the
// cursor shape the program found; after an error (any code but 0 and 255, the user break)
// the error screen; then the screen cleared and the cursor on row 24.
void CompanionExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                          const platform::CursorShape& savedCursor);

}  // namespace kv::companion
