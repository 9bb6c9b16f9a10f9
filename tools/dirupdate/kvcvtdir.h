#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::dirupdate {

inline constexpr const char* kStationList = "EME.DTA";
// The new directory is written here first and put in place when it is complete.
inline constexpr const char* kWorkFile = "KVCVTDIR.TMP";
inline constexpr int kListMissingExitCode = 502;

// kvcvtdir: asks, then builds "KV3_DIR.DAT" from "EME.DTA" (replace mode) or merges the
// list into it (merge mode). Returns 0; a missing list ends with exit code 502, any other
// file error with the error's code, and the directory is then left as it was.
int RunKvcvtdir(platform::Machine& pc, const std::vector<std::string>& args);

}  // namespace kv::dirupdate
