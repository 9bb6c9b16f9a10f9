#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"

namespace kv::viewer {

inline constexpr const char* kDirInfoFile = "DIRINFO.TXT";

// A date as "DIRINFO.TXT" writes it: MM-DD-YYYY.
std::string DirInfoDate(const platform::DateTime& date);

// The text of "DIRINFO.TXT" (CR LF lines): the heading, the run date, the dates of
// "SCHED.SKD" and "KV3_DIR.DAT", and the calls that had skeds but are missing from the
// directory, in the order found.
std::string DirInfoText(const platform::DateTime& today, const platform::DateTime& schedulesDated,
                        const platform::DateTime& directoryDated,
                        const std::vector<std::string>& missing);

}  // namespace kv::viewer
