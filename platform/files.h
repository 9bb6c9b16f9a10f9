#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::platform {

// Whole-file helpers: every file is opened, used and closed within one call.
std::optional<std::string> ReadFile(const std::string& path);
// The same, telling why a file could not be read: the system's error number (errno).
std::optional<std::string> ReadFile(const std::string& path, int& errorNumber);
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
