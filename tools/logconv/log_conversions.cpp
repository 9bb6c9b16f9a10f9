/*
 * Turns log text into the three output forms, all reading lines through LogLines, which cuts each
 * line at the log read length. ConvertVersion1 rejoins each line's split fields and ends it with
 * CR LF. RawPcfData ends each line with a CR alone. PcfRecords builds fixed-width records from the
 * profile's mapping of log fields to database fields.
 */
#include "tools/logconv/log_conversions.h"

#include "screen/text_helpers.h"
#include "tools/common/text_lines.h"

namespace kv::logconv {

namespace {

std::vector<std::string> LogLines(std::string_view log) {
  return companion::ReadTextLines(log, kLogReadLength);
}

// The text database field `number` (1-based) receives from one log line.
std::string FieldText(const LogFields& line, int number, const ConversionProfile& profile) {
  std::string text;
  // No break: the last log field mapped to `number` wins, so with call and grid both mapped to 3,
  // the grid is kept; an unmapped number gives empty text.
  for (int f = 0; f < kLogFieldCount; ++f) {
    if (profile.fields[f] != number) continue;
    text = f == kDate ? FormatLogDate(line[kDate], profile.dateFormat) : line[f];
  }
  return text;
}

}  // namespace

std::string ConvertVersion1(std::string_view log) {
  std::string converted;
  for (const std::string& line : LogLines(log)) {
    // The fields are joined without separators, so the line comes out with the padding the split
    // gave it.
    for (const std::string& field : SplitLogLine(line)) converted += field;
    converted += "\r\n";
  }
  return converted;
}

std::string RawPcfData(std::string_view log) {
  std::string data;
  for (const std::string& line : LogLines(log)) data += line + '\r';
  return data;
}

std::string PcfRecords(std::string_view log, const std::vector<PcfField>& fields,
                       const ConversionProfile& profile) {
  std::string records;
  for (const std::string& line : LogLines(log)) {
    const LogFields split = SplitLogLine(line);
    for (std::size_t n = 0; n < fields.size(); ++n) {
      const auto length = static_cast<std::size_t>(fields[n].length);
      // Database fields are 1-based in the profile, hence n + 1.
      const std::string text = FieldText(split, static_cast<int>(n + 1), profile);
      // Cut and then padded, so every field is exactly its length: length 6 turns "W1ABCDE" into
      // "W1ABCD" and "K2X" into "K2X   ".
      records += screen::PadRight(screen::Limit(text, length), length);
    }
    records += '\r';
  }
  return records;
}

}  // namespace kv::logconv
