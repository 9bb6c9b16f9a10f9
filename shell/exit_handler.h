#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace kv::shell {

// What the exit screen adds when there is no configuration to read.
inline constexpr std::string_view kConfigurationHint =
    "Run kvcfg in this folder to write a new configuration.";

// The message the exit screen shows under "KELVORA terminated on error." for a known
// exit code; empty for any other code.
std::string_view ExitMessage(int exitCode);

// The last code of the program: restores the screen and cursor, deletes the swap files,
// then shows the thanks box (code 0), nothing (255, the user break) or the error line with
// the code's message, or with `detail` for a run-time error.
void ExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                 const platform::CursorShape& savedCursor);

}  // namespace kv::shell
