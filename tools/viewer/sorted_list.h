#pragma once

#include <vector>

#include "platform/machine.h"
#include "tools/viewer/viewer_sked.h"

namespace kv::viewer {

inline constexpr const char* kScheduleFile = "SCHED.SKD";
inline constexpr const char* kSortedFile = "SCHED.SRT";
inline constexpr const char* kWorkedFile = "MYQSOS.SKD";
// "SCHED.SRT" is written here first and put in place when it is complete, so that a
// failed run never leaves a part of it looking newer than "SCHED.SKD".
inline constexpr const char* kWorkFile = "KVSHWSKD.TMP";

inline constexpr int kSchedulesMissingExitCode = 500;
inline constexpr int kDirectoryMissingExitCode = 501;
inline constexpr int kSortedMissingExitCode = 502;

// "SCHED.SRT" is rebuilt when "SCHED.SKD" exists and "SCHED.SRT" is missing or older.
bool SortedListIsStale();

// The rebuild, each step shown in the status window: reads and checks "SCHED.SKD", the
// directory and the worked list, marks the stations not worked, puts the western station
// first, writes "DIRINFO.TXT", sorts by time and writes "SCHED.SRT". A missing
// "SCHED.SKD" ends the program with 500, a missing directory with 501.
std::vector<ViewerSked> RebuildSortedList(platform::Machine& pc);

// "SCHED.SRT" as it stands, in file order; a missing file ends the program with 502.
std::vector<ViewerSked> ReadSortedList();

}  // namespace kv::viewer
