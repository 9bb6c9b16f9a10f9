/*
 * Makes a fresh folder under the system temporary directory and makes it the current directory
 * while the object lives. On destruction it goes back to the earlier directory and deletes the
 * folder with everything in it. Write and Read move whole files by name within the folder, in
 * binary mode.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kv::testing {

TempFolder::TempFolder() : previous_(std::filesystem::current_path()) {
  // mkdtemp overwrites the six X characters in the string's own buffer with a unique name.
  std::string pattern = (std::filesystem::temp_directory_path() / "kvtest-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  // Going back first means later tests don't run in a deleted folder.
  std::filesystem::current_path(previous_);
  // Cleanup errors are ignored, since a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& content) const {
  // The stream is a temporary, so the file is closed by the end of this statement.
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

bool TempFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

}  // namespace kv::testing
