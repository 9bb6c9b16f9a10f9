#include "platform/whole_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kv::platform {

namespace {

constexpr mode_t kNewFileMode = 0644;

// Writes everything from `offset` on (or at the end with O_APPEND, offset < 0); errno
// when a piece fails.
int WriteAll(int fd, std::int64_t offset, std::string_view data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = offset < 0
                          ? write(fd, data.data() + done, data.size() - done)
                          : pwrite(fd, data.data() + done, data.size() - done,
                                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes and closes; on failure the file is cut back to `length`.
WriteOutcome WriteAndClose(int fd, std::int64_t offset, std::string_view data, off_t length) {
  int error = WriteAll(fd, offset, data);
  if (error != 0) {
    [[maybe_unused]] const int cut = ftruncate(fd, length);
  }
  if (close(fd) != 0 && error == 0) error = errno;
  return {error};
}

off_t LengthOf(int fd) {
  struct stat info {};
  return fstat(fd, &info) == 0 ? info.st_size : -1;
}

}  // namespace

std::string WriteOutcome::Reason() const {
  return error == 0 ? std::string() : std::string(std::strerror(error));
}

WriteOutcome AppendWhole(const std::string& path, std::string_view data, MissingFile missing) {
  const int flags =
      O_WRONLY | O_APPEND | O_CLOEXEC | (missing == MissingFile::kCreate ? O_CREAT : 0);
  const int fd = open(path.c_str(), flags, kNewFileMode);
  if (fd < 0) return {errno};
  const off_t length = LengthOf(fd);
  if (length < 0) {
    const int error = errno;
    close(fd);
    return {error};
  }
  return WriteAndClose(fd, -1, data, length);
}

WritableLength LengthForWriting(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return {{errno}, 0};
  const off_t length = LengthOf(fd);
  const int error = length < 0 ? errno : 0;
  close(fd);
  return {{error}, length < 0 ? 0 : static_cast<std::int64_t>(length)};
}

WriteOutcome WriteWholeAt(const std::string& path, std::int64_t offset, std::string_view data) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return {errno};
  const off_t length = LengthOf(fd);
  if (length < 0) {
    const int error = errno;
    close(fd);
    return {error};
  }
  return WriteAndClose(fd, offset, data, length);
}

}  // namespace kv::platform
