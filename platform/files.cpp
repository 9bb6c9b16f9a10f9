#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kv::platform {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream data;
  data << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(data).str();
}

std::optional<std::string> ReadFile(const std::string& path, int& errorNumber) {
  errorNumber = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    errorNumber = errno;
    return std::nullopt;
  }
  std::string data;
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, n);
  const bool failed = std::ferror(file) != 0;
  if (failed) errorNumber = errno != 0 ? errno : EIO;
  std::fclose(file);
  if (failed) return std::nullopt;
  return data;
}

namespace {
bool WriteWith(const std::string& path, std::string_view data, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  if (!out) return false;
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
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
  return std::ifstream(path).good();
}

bool PathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool RemoveFile(const std::string& path) {
  return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace kv::platform
