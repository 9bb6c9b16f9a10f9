#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::platform {

// Whole-file helpers: every file is opened, used and closed within one call.

// The contents of a regular file; nothing when it cannot be read, when the name stands for
// anything but a regular file (a folder, a device, a pipe) or when it holds more than
// `maxBytes`.
inline constexpr std::size_t kNoSizeLimit = static_cast<std::size_t>(-1);
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = kNoSizeLimit);
// The same, telling why a file could not be read: the system's error number (errno; EISDIR
// for a folder, ENODEV for anything else that is no regular file, EFBIG when too large).
std::optional<std::string> ReadFile(const std::string& path, int& errorNumber,
                                    std::size_t maxBytes = kNoSizeLimit);
bool WriteFile(const std::string& path, std::string_view data);
bool AppendFile(const std::string& path, std::string_view data);
bool FileExists(const std::string& path);
// Whether anything stands at the path, readable or not.
bool PathExists(const std::string& path);
// Deletes a file; a file that is not there counts as deleted.
bool RemoveFile(const std::string& path);

// Splits text into lines ended by CR LF or LF (a last line without an end counts).
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace kv::platform
