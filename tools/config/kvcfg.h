#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::config {

// kvcfg: the configuration form over "KV_CFG.DAT" (or new values when there is none).
// F10 writes the file, keeping the previous one as "KV_CFG.BAK", and ends the program;
// Esc ends it without writing. Returns 0.
int RunKvcfg(platform::Machine& pc, const std::vector<std::string>& args);

// The exit handler: the screen of the companion programs, then what was saved.
void KvcfgExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                      const platform::CursorShape& savedCursor);

}  // namespace kv::config
