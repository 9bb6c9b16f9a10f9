/*
 * Builds the directory file's bytes from a text source with one station per line and eight
 * bar-separated fields. Blank lines and lines starting with # are skipped. Each other line is
 * trimmed, split, width-checked, padded and encoded, then appended. A bad line throws
 * DirectorySourceError naming its line number, so no partial output is returned.
 */
#include "stations/directory_source.h"

#include <charconv>
#include <vector>

#include "platform/files.h"
#include "stations/station_record.h"

namespace kv::stations {

namespace {

constexpr std::size_t kFieldCount = 8;

std::string_view Trim(std::string_view text) {
  // Only spaces and tabs are trimmed; a text of nothing else gives an empty view.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto bar = line.find('|');
    // substr with npos takes the rest, so the last field is always kept; "a|b|" gives three
    // fields, the last one empty.
    fields.push_back(Trim(line.substr(0, bar)));
    if (bar == std::string_view::npos) return fields;
    line.remove_prefix(bar + 1);
  }
}

class LineParser {
 public:
  explicit LineParser(int lineNumber) : lineNumber_(lineNumber) {}

  std::string Text(std::string_view field, std::size_t width, std::string_view what) const {
    // The width is checked on the trimmed text; a field of exactly the width passes.
    if (field.size() > width) {
      Fail(std::string(what) + " longer than " + std::to_string(width) + " characters");
    }
    return std::string(field);
  }

  std::int32_t Revision(std::string_view field) const {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Empty, non-numeric and trailing text all fail: "105" passes, while "105a" and "" do not.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
      Fail("revision is no whole number");
    }
    return value;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw DirectorySourceError("line " + std::to_string(lineNumber_) + ": " + what);
  }

 private:
  int lineNumber_;
};

StationRecord ParseStation(std::string_view line, int lineNumber) {
  const LineParser parser(lineNumber);
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != kFieldCount) {
    parser.Fail(std::to_string(kFieldCount) + " fields expected, " + std::to_string(fields.size()) +
                " found");
  }
  StationRecord record;
  record.call = parser.Text(fields[0], kCallWidth, "call");
  record.name = parser.Text(fields[1], kNameWidth, "name");
  record.grid = parser.Text(fields[2], kGridWidth, "grid");
  record.latitude = parser.Text(fields[3], kLatitudeWidth, "latitude");
  record.longitude = parser.Text(fields[4], kLongitudeWidth, "longitude");
  record.telephone = parser.Text(fields[5], kTelephoneWidth, "telephone");
  record.equipment = parser.Text(fields[6], kEquipmentWidth, "equipment");
  record.lastRevision = parser.Revision(fields[7]);
  return PaddedStationRecord(record);
}

}  // namespace

std::string BuildDirectoryFile(std::string_view source) {
  std::string bytes;
  int lineNumber = 0;
  for (const std::string& line : platform::SplitLines(source)) {
    // Counted before the skip, so the numbers in errors match the source's own lines, blank and
    // comment lines included.
    ++lineNumber;
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;
    const StationRecordBytes record = EncodeStationRecord(ParseStation(content, lineNumber));
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

}  // namespace kv::stations
