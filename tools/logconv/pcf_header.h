#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv::logconv {

// A field of a PC-File+ database as its ".HDR" file describes it.
struct PcfField {
  std::string name;  // at most 15 characters
  int length = 0;
  bool operator==(const PcfField&) const = default;
};

// The field table holds as many fields as the mapping screen can list, one a row.
inline constexpr std::size_t kMaxPcfFields = 22;
inline constexpr std::size_t kPcfNameWidth = 15;

// A header read: its fields, or what is wrong with it (then no fields).
struct PcfHeader {
  std::vector<PcfField> fields;
  std::string problem;
};

// Reads a ".HDR" file: line pairs, the field name and then its length as a whole number
// before the first comma. Blank lines at the end are ignored. A header without fields,
// with more than the table holds, with a name line and no length line, or with a length
// that is no whole number is refused, naming the line.
PcfHeader ReadPcfHeader(std::string_view text, const std::string& fileName);

}  // namespace kv::logconv
