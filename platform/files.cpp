/*
 * Whole-file reading and writing plus small path helpers. ReadFile reads only regular files, in 64
 * KiB chunks, up to a byte limit, and reports the errno. WriteFile and AppendFile share one
 * stream-based writer.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kv::platform {

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
  int ignored = 0;
  return ReadFile(path, ignored, maxBytes);
}

std::optional<std::string> ReadFile(const std::string& path, int& errorNumber,
                                    std::size_t maxBytes) {
  errorNumber = 0;
  // Without O_NONBLOCK a pipe with no writer would keep the open waiting.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    errorNumber = errno;
    return std::nullopt;
  }
  struct stat info {};
  std::optional<std::string> data;
  if (fstat(fd, &info) != 0) {
    errorNumber = errno;
  } else if (!S_ISREG(info.st_mode)) {
    // Anything not a regular file is refused before reading: a folder gives EISDIR, and a pipe or
    // device gives ENODEV.
    errorNumber = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
  } else {
    data.emplace();
    std::array<char, 65536> chunk;
    for (;;) {
      const ssize_t n = read(fd, chunk.data(), chunk.size());
      if (n < 0 && errno == EINTR) continue;
      // Going past maxBytes gives EFBIG, and the partly read data is dropped.
      if (n < 0 || data->size() + static_cast<std::size_t>(n) > maxBytes) {
        errorNumber = n < 0 ? errno : EFBIG;
        data.reset();
        break;
      }
      // A read of zero bytes is the end of the file.
      if (n == 0) break;
      data->append(chunk.data(), static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return data;
}

namespace {
bool WriteWith(const std::string& path, std::string_view data, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  if (!out) return false;
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  // close flushes, so a failed write also shows up here.
  return !out.fail();
}
}  // namespace

bool WriteFile(const std::string& path, std::string_view data) {
  return WriteWith(path, data, std::ios::trunc);
}

bool AppendFile(const std::string& path, std::string_view data) {
  return WriteWith(path, data, std::ios::app);
}

bool FileExists(const std::string& path) {
  // True only if the file opens for reading; an existing file that cannot be read gives false,
  // unlike PathExists.
  return std::ifstream(path).good();
}

bool PathExists(const std::string& path) {
  std::error_code error;
  // The error_code overload gives false on a failed check instead of throwing.
  return std::filesystem::exists(path, error);
}

bool RemoveFile(const std::string& path) {
  // A file that is already missing counts as removed.
  return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A CR before the LF is dropped: "a\r\nb\n" gives {"a", "b"}; a final newline adds no empty
    // line, but "a\n\nb" keeps its empty middle line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace kv::platform
