#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::stations {

inline constexpr std::string_view kLogFile = "LOG.KV";
inline constexpr std::size_t kLogLineLength = 79;

// Where the fields of a log line start (1-based columns) and how long they may be.
inline constexpr std::size_t kLogCallColumn = 19;
inline constexpr std::size_t kLogGridColumn = 31;
inline constexpr std::size_t kLogBandColumn = 39;
inline constexpr std::size_t kLogSentColumn = 45;
inline constexpr std::size_t kLogReceivedColumn = 51;
inline constexpr std::size_t kLogCommentsColumn = 58;
inline constexpr std::size_t kLogCallWidth = 12;
inline constexpr std::size_t kLogGridWidth = 6;
inline constexpr std::size_t kLogReportWidth = 3;
inline constexpr std::size_t kLogCommentsWidth = 22;

// The column titles of the logging dialog, each over its column of the line. Column 45
// holds the report sent (the first report asked for, and what the log conversion reads
// there), so it is titled "Sent".
inline constexpr std::string_view kLogTitles =
    "Date        Time  Call        Grid    Band  Sent  Rcvd   Comments";

// One contact as the log keeps it; texts longer than their columns are cut.
struct LogRecord {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int band = 0;  // MHz
  std::string call;
  std::string grid;
  std::string sent;
  std::string received;
  std::string comments;
};

// "1993-01-05" and "0507" (UTC).
std::string LogDateText(int year, int month, int day);
std::string LogTimeText(int hour, int minute);

// The line as far as the band: date, time, call and grid in their columns, then the band.
std::string LogLineToBand(const LogRecord& record);

// The whole line, exactly 79 characters (without the line end).
std::string FormatLogLine(const LogRecord& record);

}  // namespace kv::stations
