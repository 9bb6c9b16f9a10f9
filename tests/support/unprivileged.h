#pragma once

#include <filesystem>
#include <functional>

namespace kv::testing {

// Runs `body` where the permissions of files count: as it is for an ordinary user, and in
// a child process as user "nobody" when the tests run as root (root writes to read-only
// files). The folder is opened up for that user to find its files in. A failure inside
// the child fails the calling test.
void RunWithFilePermissions(const std::filesystem::path& folder, const std::function<void()>& body);

// Takes the write permission off a file for everyone.
void MakeReadOnly(const std::filesystem::path& file);

}  // namespace kv::testing
