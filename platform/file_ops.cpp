/*
 * File operations on POSIX calls that report failures as errno values in a WriteOutcome.
 * RenameFile refuses to replace an existing name. ReplaceFile swaps in a finished file in one
 * rename. WriteFileSafely chains WriteNewFile and ReplaceFile and removes the temporary file on
 * failure.
 */
#include "platform/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/file_replace.h"

namespace kv::platform {

namespace {

WriteOutcome Failed() {
  // A zero errno is reported as EIO, so the error code is never zero here.
  return {errno != 0 ? errno : EIO};
}

}  // namespace

WriteOutcome RenameFile(const std::string& from, const std::string& to) {
  // With RENAME_NOREPLACE the rename fails with EEXIST when `to` exists.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // Only EINVAL or ENOSYS, where the no-replace flag itself is not supported, fall back to link
  // and unlink.
  if (errno != EINVAL && errno != ENOSYS) return Failed();
  // A file system without the no-replace rename: a hard link refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) return Failed();
  // If the old name cannot be removed, the new link is undone so the file keeps a single name.
  if (::unlink(from.c_str()) != 0) {
    const WriteOutcome outcome = Failed();
    ::unlink(to.c_str());
    return outcome;
  }
  return {};
}

WriteOutcome ReplaceFile(const std::string& from, const std::string& to) {
  struct stat old {};
  // The replaced file's permission bits are copied to the new file first; when `to` does not
  // exist, the new file keeps its own mode.
  if (::stat(to.c_str(), &old) == 0) ::chmod(from.c_str(), old.st_mode & 07777);
  if (std::rename(from.c_str(), to.c_str()) != 0) return Failed();
  return {};
}

WriteOutcome WriteFileSafely(const std::string& path, const std::string& tempPath,
                             std::string_view data) {
  WriteOutcome outcome = WriteNewFile(tempPath, data);
  if (outcome.Ok()) outcome = ReplaceFile(tempPath, path);
  // Also runs when the replace failed; `path` is untouched then because the rename did not happen.
  if (!outcome.Ok()) RemoveWorkFile(tempPath);
  return outcome;
}

void RemoveWorkFile(const std::string& path) {
  struct stat info {};
  // lstat does not follow a link, so only a real regular file is unlinked.
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
}

std::optional<FileTime> FileModified(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  std::tm local{};
  const std::time_t seconds = info.st_mtim.tv_sec;
  if (::localtime_r(&seconds, &local) == nullptr) return std::nullopt;
  FileTime stamp;
  // The count is whole nanoseconds, for ordering stamps; the local time has hundredths set to 0.
  stamp.ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  stamp.local = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
                 local.tm_hour,        local.tm_min,     local.tm_sec,  0};
  return stamp;
}

bool NameExists(const std::string& path) {
  struct stat info {};
  // lstat makes a dangling link count as existing.
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace kv::platform
