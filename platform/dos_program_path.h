#pragma once

#include <string>
#include <string_view>

namespace kv::platform {

// The longest program path a command line may give.
inline constexpr std::size_t kMaxProgramPath = 79;

// A program path as a DOS command line writes it ("C:\TOOLS\EDIT.EXE"), in this system's
// terms: the drive letter is dropped (there are no drives), "\" and "/" both separate
// folders, and a path that starts at a root starts at "/".
struct DosProgramPath {
  std::string folder;    // "" when the path names no folder: "/TOOLS", "TOOLS/BIN", ".."
  std::string fileName;  // name and extension as written: "EDIT.EXE"
};

// Splits at most the first 79 characters of a path into its folder and file name.
DosProgramPath SplitDosProgramPath(std::string_view path);

}  // namespace kv::platform
