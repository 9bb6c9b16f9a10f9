#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/logconv/log_fields.h"

namespace kv::logconv {

// How log fields go into a database: the date format (1 to 6) and, for each log field in
// the order date, time, call, grid, band, sent, received, comments, the number of the
// database field that receives it (0: not transferred).
struct ConversionProfile {
  int dateFormat = 1;
  std::array<int, kLogFieldCount> fields{};
  bool operator==(const ConversionProfile&) const = default;
};

// The ".LCP" file: one line without a line end, the date digit and eight times a blank
// and a field number.
std::string FormatProfile(const ConversionProfile& profile);

// A profile read back for a database of `fieldCount` fields, or what is wrong with it.
struct ProfileRead {
  ConversionProfile profile;
  std::string problem;  // empty when the profile can be used
};
ProfileRead ReadProfile(std::string_view text, int fieldCount, const std::string& fileName);

}  // namespace kv::logconv
