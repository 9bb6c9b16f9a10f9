/*
 * Reads a PC-File+ header text into a field list. ReadPcfHeader takes lines in pairs, a name then
 * a length, and returns either every field or a problem naming the file and line. Trimmed and
 * FieldLength parse the length line, and Refused builds a result without fields.
 */
#include "tools/logconv/pcf_header.h"

#include <cctype>
#include <optional>

#include "screen/text_helpers.h"
#include "tools/common/text_lines.h"

namespace kv::logconv {

namespace {

constexpr std::size_t kHeaderLineLength = 255;
constexpr int kLongestField = 9999;

std::string_view Trimmed(std::string_view text) {
  // An all-blank line gives empty; "  12 " gives "12".
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> FieldLength(std::string_view line) {
  // Only the text before the first comma counts, and the whole line when there is none: "  25,C"
  // gives 25.
  const std::string_view digits = Trimmed(line.substr(0, line.find(',')));
  // At most four digits, so the value never exceeds 9999.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int length = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    length = length * 10 + (c - '0');
  }
  return length <= kLongestField ? std::optional<int>(length) : std::nullopt;
}

PcfHeader Refused(std::string problem) {
  return {{}, std::move(problem)};
}

}  // namespace

PcfHeader ReadPcfHeader(std::string_view text, const std::string& fileName) {
  std::vector<std::string> lines = companion::ReadTextLines(text, kHeaderLineLength);
  while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
  if (lines.empty()) return Refused(fileName + " holds no fields");
  // Two lines per field, so more than 44 lines is refused.
  if (lines.size() > 2 * kMaxPcfFields) {
    return Refused(fileName + " has more than " + screen::IntToText(kMaxPcfFields) + " fields");
  }
  PcfHeader header;
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    const std::string line = screen::IntToText(static_cast<std::int64_t>(i + 2));
    if (i + 1 >= lines.size()) return Refused(fileName + " line " + line + ": length missing");
    const std::optional<int> length = FieldLength(lines[i + 1]);
    if (!length) return Refused(fileName + " line " + line + ": no field length");
    // Names are cut to 15 characters, and lengths are kept as read.
    header.fields.push_back({screen::Limit(lines[i], kPcfNameWidth), *length});
  }
  return header;
}

}  // namespace kv::logconv
