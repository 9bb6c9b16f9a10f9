#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/whole_write.h"

namespace kv::platform {

// Creates (or empties) a file, writes all of `data` and syncs it to the disk; a name that
// is a symbolic link is not followed. The first failure is reported (a full disk gives
// ENOSPC or EFBIG).
WriteOutcome WriteNewFile(const std::string& path, std::string_view data);

// Replaces a whole file without ever leaving it half written: the data goes to
// `temporary` (a name in the same folder) and is flushed to the disk; then an existing
// `path` becomes `backup` (replacing the backup before it) and the new file takes its
// place. When writing fails (a full disk), both old files are untouched; when a rename
// fails, `path` keeps its old contents. Either way the temporary file is gone and the
// reason is returned ("KVSKD.TMP: No space left on device").
std::optional<std::string> ReplaceFileWithBackup(const std::string& path, std::string_view data,
                                                 const std::string& backup,
                                                 const std::string& temporary);

}  // namespace kv::platform
