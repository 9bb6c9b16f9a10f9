#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace kv::platform {

// What a file operation came to: 0 when it worked, else the system's error number.
struct FileOutcome {
  int error = 0;
  bool Ok() const { return error == 0; }
  // The system's words for the error, such as "No space left on device".
  std::string Text() const;
};

// Creates (or empties) a file and writes all of `data`; a short write counts as a
// failure (a full disk gives ENOSPC).
FileOutcome WriteWholeFile(const std::string& path, std::string_view data);

// Renames a file as DOS does: a name that exists already is never replaced (EEXIST).
FileOutcome RenameFile(const std::string& from, const std::string& to);

// Puts a finished file in the place of another in one step, so that a reader sees either
// the old file or the new one, never a part; the new file keeps the old one's permissions.
FileOutcome ReplaceFile(const std::string& from, const std::string& to);

// Writes `data` to `tempPath` and then puts it in the place of `path`. On any failure the
// temporary file is removed and `path` stays as it was.
FileOutcome WriteFileSafely(const std::string& path, const std::string& tempPath,
                            std::string_view data);

// Opens an existing file for appending and closes it again: whether it can be added to.
FileOutcome CheckAppendable(const std::string& path);

// When a file was last written: a count for comparing stamps, and the local date and time.
struct FileTime {
  std::int64_t ns = 0;
  DateTime local;
};
std::optional<FileTime> FileModified(const std::string& path);

// Whether a name exists in the current directory at all (a file, a folder, a dangling link).
bool NameExists(const std::string& path);

}  // namespace kv::platform
