#include "platform/dos_program_path.h"

#include <algorithm>

namespace kv::platform {

namespace {
bool HasDrive(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char drive = path[0];
  return (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
}
}  // namespace

DosProgramPath SplitDosProgramPath(std::string_view path) {
  path = path.substr(0, kMaxProgramPath);
  if (HasDrive(path)) path.remove_prefix(2);
  std::string unix(path);
  std::replace(unix.begin(), unix.end(), '\\', '/');
  const std::size_t slash = unix.rfind('/');
  if (slash == std::string::npos) return {"", unix};
  // A folder that ends in its separator loses it, except the root itself.
  std::string folder = slash == 0 ? "/" : unix.substr(0, slash);
  return {std::move(folder), unix.substr(slash + 1)};
}

}  // namespace kv::platform
