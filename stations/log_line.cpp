/*
 * Formats a logged contact as one fixed-column line. LogLineToBand lays out date, time, call, grid
 * and band, and FormatLogLine continues from there with the reports and comments, then cuts or
 * pads the whole line to 79 characters.
 */
#include "stations/log_line.h"

#include "screen/text_helpers.h"

namespace kv::stations {

namespace {

std::string TwoDigits(int value) {
  return screen::ZeroPad(screen::IntToText(value), 2);
}

// The line padded so that the next field starts at `column`.
std::string& PadTo(std::string& line, std::size_t column) {
  // Columns are 1-based, so the line is padded to column-1 characters; for column 19 it pads to
  // 18, and the call then starts at 19.
  line = screen::PadRight(line, column - 1);
  return line;
}

}  // namespace

std::string LogDateText(int year, int month, int day) {
  return screen::IntToText(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

std::string LogTimeText(int hour, int minute) {
  return TwoDigits(hour) + TwoDigits(minute);
}

std::string LogLineToBand(const LogRecord& record) {
  // With a four-digit year, the date, two spaces, the four-digit time and two more spaces fill
  // exactly 18 characters, ending just before the call column.
  std::string line = LogDateText(record.year, record.month, record.day) + "  " +
                     LogTimeText(record.hour, record.minute) + "  ";
  PadTo(line, kLogCallColumn) += screen::Limit(record.call, kLogCallWidth);
  PadTo(line, kLogGridColumn) += screen::Limit(record.grid, kLogGridWidth);
  PadTo(line, kLogBandColumn) += screen::IntToText(record.band);
  return line;
}

std::string FormatLogLine(const LogRecord& record) {
  std::string line = LogLineToBand(record);
  PadTo(line, kLogSentColumn) += screen::Limit(record.sent, kLogReportWidth);
  PadTo(line, kLogReceivedColumn) += screen::Limit(record.received, kLogReportWidth);
  PadTo(line, kLogCommentsColumn) += screen::Limit(record.comments, kLogCommentsWidth);
  return screen::PadRight(screen::Limit(line, kLogLineLength), kLogLineLength);
}

}  // namespace kv::stations
