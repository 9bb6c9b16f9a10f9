#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "stations/log_line.h"

namespace kv::logconv {

// Log lines are read up to this many characters and padded to the line width.
inline constexpr std::size_t kLogReadLength = 80;
inline constexpr std::size_t kLogLineWidth = stations::kLogLineLength;

// The eight fields of a log line, in the order the conversion profile maps them.
enum LogField : int { kDate, kTime, kCall, kGrid, kBand, kSent, kRcvd, kComments };
inline constexpr int kLogFieldCount = 8;

// A log line split into its fields after padding it with blanks to 79 characters: date 12
// (the date and two blanks), time 6, call 12, grid 8, band 6, sent 6, received 7,
// comments at most 22.
using LogFields = std::array<std::string, kLogFieldCount>;
LogFields SplitLogLine(std::string_view line);

// The log date laid out in one of the six formats (1 YYMMDD ... 6 "Mon DD,YY"), from its
// characters 3-4 (YY), 6-7 (MM) and 9-10 (DD). A month outside 1 to 12 has an empty name.
std::string FormatLogDate(std::string_view dateField, int format);

// The six date formats as the operator picks them.
inline constexpr std::array<std::string_view, 6> kDateFormatChoices = {
    "   1) YYMMDD      (930125)",    "   2) YY-MM-DD    (93-01-25)",
    "   3) MM-DD-YY    (01-25-93)",  "   4) DD-MM-YY    (25-01-93)",
    "   5) DD-month-YY (25-Jan-93)", "   6) month DD,YY (Jan 25,93)"};

}  // namespace kv::logconv
