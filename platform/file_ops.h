#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/whole_write.h"

namespace kv::platform {

// Renames a file as DOS does: a name that exists already is never replaced (EEXIST).
WriteOutcome RenameFile(const std::string& from, const std::string& to);

// Puts a finished file in the place of another in one step, so that a reader sees either
// the old file or the new one, never a part; the new file keeps the old one's permissions.
WriteOutcome ReplaceFile(const std::string& from, const std::string& to);

// Writes `data` to `tempPath` and then puts it in the place of `path`. On any failure the
// temporary file is removed and `path` stays as it was.
WriteOutcome WriteFileSafely(const std::string& path, const std::string& tempPath,
                             std::string_view data);

// Removes a work file the program made: a regular file only, never a folder or a device
// that happens to have the name.
void RemoveWorkFile(const std::string& path);

// When a file was last written: a count for comparing stamps, and the local date and time.
struct FileTime {
  std::int64_t ns = 0;
  DateTime local;
};
std::optional<FileTime> FileModified(const std::string& path);

// Whether a name exists in the current directory at all (a file, a folder, a dangling link).
bool NameExists(const std::string& path);

}  // namespace kv::platform
