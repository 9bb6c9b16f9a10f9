/*
 * Finds the folder of the running executable through the /proc/self/exe link, and returns an empty
 * string when the link cannot be read.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace kv::platform {

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return binary.parent_path().string();
}

}  // namespace kv::platform
