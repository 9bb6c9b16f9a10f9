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

// A file opened for writing and its length; fd < 0 (and errno in `error`) when it would
// not open or measure.
struct OpenFile {
  int fd = -1;
  off_t length = 0;
  int error = 0;
};

OpenFile OpenForWriting(const std::string& path, int flags) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, kNewFileMode);
  if (fd < 0) return {-1, 0, errno};
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    close(fd);
    return {-1, 0, error};
  }
  return {fd, info.st_size, 0};
}

}  // namespace

std::string WriteOutcome::Reason() const {
  return error == 0 ? std::string() : std::string(std::strerror(error));
}

WriteOutcome AppendWhole(const std::string& path, std::string_view data, MissingFile missing) {
  const OpenFile file =
      OpenForWriting(path, O_APPEND | (missing == MissingFile::kCreate ? O_CREAT : 0));
  if (file.fd < 0) return {file.error};
  return WriteAndClose(file.fd, -1, data, file.length);
}

WritableLength LengthForWriting(const std::string& path) {
  const OpenFile file = OpenForWriting(path, 0);
  if (file.fd < 0) return {{file.error}, 0};
  close(file.fd);
  return {{}, static_cast<std::int64_t>(file.length)};
}

WriteOutcome WriteWholeAt(const std::string& path, std::int64_t offset, std::string_view data) {
  const OpenFile file = OpenForWriting(path, 0);
  if (file.fd < 0) return {file.error};
  return WriteAndClose(file.fd, offset, data, file.length);
}

}  // namespace kv::platform
