#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kv::stations {

// A line of a directory source that cannot become a record.
struct DirectorySourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds the bytes of a "KV3_DIR.DAT" from a readable list: one station a line, eight
// fields separated by "|" (call, name, grid, latitude, longitude, telephone, equipment,
// last revision), blanks around a field ignored; empty lines and lines starting with "#"
// are skipped. Texts are padded to their fields as the program's writers do; a text too
// long for its field or a revision that is no number is an error naming the line.
std::string BuildDirectoryFile(std::string_view source);

}  // namespace kv::stations
