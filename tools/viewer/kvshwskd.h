#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::viewer {

// kvshwskd [MM DD HHMM]: rebuilds "SCHED.SRT" from "SCHED.SKD" when it is stale and shows
// it, opened at the first sked not yet started. Returns 0; missing files end the program
// with 500 ("SCHED.SKD"), 501 ("KV3_DIR.DAT") or 502 ("SCHED.SRT").
int RunKvshwskd(platform::Machine& pc, const std::vector<std::string>& args);

// The exit handler: the cursor and colours back, the screen cleared, and for 500 and 501
// the line naming the missing file; after another file error the companion error screen.
void KvshwskdExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                         const platform::CursorShape& savedCursor);

}  // namespace kv::viewer
