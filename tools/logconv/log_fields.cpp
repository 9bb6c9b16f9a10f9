/*
 * Splits a log line into its eight fixed-column fields and lays out its date in the profile's date
 * formats. SplitLogLine cuts the line to the read length, pads it with blanks to the line width
 * and takes each field from the 1-based column table. FormatLogDate takes the year, month and day
 * digits at fixed positions of the date field and orders them, using a month name from MonthName
 * where the format calls for it.
 */
#include "tools/logconv/log_fields.h"

#include <cctype>

#include "screen/text_helpers.h"
#include "stations/log_line.h"

namespace kv::logconv {

namespace {

struct Columns {
  std::size_t first;  // 1-based
  std::size_t width;
};
// Each field runs to the next one's column; the columns are the ones the log is written in.
constexpr std::array<Columns, kLogFieldCount> kColumns = {{
    {1, 12},
    {13, stations::kLogCallColumn - 13},
    {stations::kLogCallColumn, stations::kLogGridColumn - stations::kLogCallColumn},
    {stations::kLogGridColumn, stations::kLogBandColumn - stations::kLogGridColumn},
    {stations::kLogBandColumn, stations::kLogSentColumn - stations::kLogBandColumn},
    {stations::kLogSentColumn, stations::kLogReceivedColumn - stations::kLogSentColumn},
    {stations::kLogReceivedColumn, stations::kLogCommentsColumn - stations::kLogReceivedColumn},
    {stations::kLogCommentsColumn, stations::kLogCommentsWidth},
}};

constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Returns empty when the text ends before `first`; otherwise substr clips at the end, so
// Part("abc", 3, 5) gives "c".
std::string Part(std::string_view text, std::size_t first, std::size_t width) {
  if (text.size() < first) return {};
  return std::string(text.substr(first - 1, width));
}

// Any non-digit, an empty string or a value outside 1 to 12 gives an empty name; "01" gives "Jan"
// and "13" gives nothing.
std::string_view MonthName(std::string_view digits) {
  int month = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    month = month * 10 + (c - '0');
  }
  if (digits.empty() || month < 1 || month > 12) return {};
  return kMonthNames[static_cast<std::size_t>(month - 1)];
}

}  // namespace

LogFields SplitLogLine(std::string_view line) {
  // The line is cut to 80 characters, then padded; a line already at least as wide as the line
  // width is only cut.
  const std::string padded = screen::PadRight(line.substr(0, kLogReadLength), kLogLineWidth);
  LogFields fields;
  for (int f = 0; f < kLogFieldCount; ++f) {
    fields[f] = Part(padded, kColumns[f].first, kColumns[f].width);
  }
  return fields;
}

std::string FormatLogDate(std::string_view dateField, int format) {
  // For "1993-01-25" this gives yy "93", mm "01" and dd "25", so format 5 yields "25-Jan-93" and
  // format 6 "Jan 25,93".
  const std::string yy = Part(dateField, 3, 2);
  const std::string mm = Part(dateField, 6, 2);
  const std::string dd = Part(dateField, 9, 2);
  const std::string mon(MonthName(mm));
  switch (format) {
    case 1:
      return yy + mm + dd;
    case 2:
      return yy + "-" + mm + "-" + dd;
    case 3:
      return mm + "-" + dd + "-" + yy;
    case 4:
      return dd + "-" + mm + "-" + yy;
    case 5:
      return dd + "-" + mon + "-" + yy;
    case 6:
      return mon + " " + dd + "," + yy;
    default:
      // A format outside 1 to 6 gives an empty date; ReadProfile refuses such formats.
      return {};
  }
}

}  // namespace kv::logconv
