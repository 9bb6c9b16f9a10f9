/*
 * Writes whole files so that a failure never leaves a partial one in place. WriteNewFile writes,
 * fsyncs and closes a file, keeping the first error. ReplaceFileWithBackup writes a temporary
 * file, renames any old file to the backup name, then renames the temporary file into place,
 * undoing earlier steps when a later one fails.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kv::platform {

namespace {

std::string Reason(const std::string& name, int error) {
  return name + ": " + std::strerror(error);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

WriteOutcome WriteNewFile(const std::string& path, std::string_view data) {
  // O_TRUNC empties an existing file, and O_NOFOLLOW makes the open fail on a symbolic link.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return {errno};
  int error = 0;
  // Short writes advance through the data, and EINTR retries; any other error stops the loop.
  while (!data.empty() && error == 0) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno != EINTR) error = errno;
    if (written > 0) data.remove_prefix(static_cast<std::size_t>(written));
  }
  // The sync runs before close so that the data is on disk before any rename depends on it.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // A close error is reported only when nothing failed before it.
  if (::close(fd) != 0 && error == 0) error = errno;
  return {error};
}

std::optional<std::string> ReplaceFileWithBackup(const std::string& path, std::string_view data,
                                                 const std::string& backup,
                                                 const std::string& temporary) {
  if (const int error = WriteNewFile(temporary, data).error; error != 0) {
    // Only a file we made is removed: a folder or device of that name is left alone.
    struct stat info {};
    if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      ::unlink(temporary.c_str());
    return Reason(temporary, error);
  }
  const bool hadOld = Exists(path);
  // The rename replaces any earlier backup of that name.
  if (hadOld && std::rename(path.c_str(), backup.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Reason(backup, error);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    // Renames the backup back, so `path` keeps its old contents.
    if (hadOld) std::rename(backup.c_str(), path.c_str());
    ::unlink(temporary.c_str());
    return Reason(path, error);
  }
  return std::nullopt;
}

}  // namespace kv::platform
