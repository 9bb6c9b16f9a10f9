/*
 * Converts skeds between the comma-separated "SCHED.SKD" lines, the fixed-column "SCHED.SRT" lines
 * and ViewerSked. ReadSkedLine parses and validates a line. SortedLine writes the column layout
 * that ReadSortedLine reads back, and ExchangeStations swaps the two sides of a sked.
 */
#include "tools/viewer/viewer_sked.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "screen/text_helpers.h"

namespace kv::viewer {

namespace {

// Takes the text before the next comma, with the comma; without a comma the field is
// empty and the line stays as it is.
std::string NextField(std::string_view& rest) {
  const auto comma = rest.find(',');
  if (comma == std::string_view::npos) return {};
  std::string field(rest.substr(0, comma));
  rest.remove_prefix(comma + 1);
  return field;
}

bool Digits(std::string_view text, std::size_t count) {
  return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) != 0;
         });
}

bool HoldsDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Columns are 1-based. A line shorter than first gives an empty field, and a partial field is
// clipped, so Columns of a 27-character line at 27 for 2 gives one character.
std::string Columns(std::string_view line, std::size_t first, std::size_t count) {
  if (line.size() < first) return {};
  return std::string(line.substr(first - 1, count));
}

char Mark(std::string_view line, std::size_t column) {
  return line.size() >= column ? line[column - 1] : ' ';
}

}  // namespace

std::optional<ViewerSked> ReadSkedLine(std::string_view line) {
  // The line is cut to 80 characters first, so a field whose comma lies beyond that is read as
  // empty.
  std::string_view rest = line.substr(0, kSkedLineLength);
  ViewerSked sked;
  sked.stationA = screen::Limit(screen::RemoveSpaces(NextField(rest)), kStationWidth);
  sked.stationB = screen::Limit(screen::RemoveSpaces(NextField(rest)), kStationWidth);
  sked.mo = NextField(rest);
  sked.day = NextField(rest);
  sked.time = NextField(rest);
  sked.freq = screen::Limit(NextField(rest), 4);
  sked.pa = screen::Limit(NextField(rest), 1);
  sked.pb = screen::Limit(NextField(rest), 1);
  sked.notes = screen::Limit(NextField(rest), kNotesWidth);
  // A missing field comes back empty and fails these checks, so "K1ABC,W2XYZ," gives nothing.
  // Freq, Pa, Pb and Notes are not checked.
  if (!Digits(sked.mo, 2) || !Digits(sked.day, 2) || !Digits(sked.time, 4) ||
      !HoldsDigit(sked.stationA) || !HoldsDigit(sked.stationB)) {
    return std::nullopt;
  }
  return sked;
}

std::string SortedLine(const ViewerSked& s) {
  using screen::PadRight;
  // When each field fits its width, markA is column 1, stationA columns 2-13, markB 14, stationB
  // 15-26, Mo 27, Day 31, Time 35, Freq 41, Pa 47, Pb 50 and Notes from 53. These are the columns
  // ReadSortedLine reads.
  return s.markA + PadRight(s.stationA, 12) + s.markB + PadRight(s.stationB, 12) +
         PadRight(s.mo, 4) + PadRight(s.day, 4) + PadRight(s.time, 6) + PadRight(s.freq, 6) +
         PadRight(s.pa, 3) + PadRight(s.pb, 3) + screen::Limit(s.notes, kNotesWidth);
}

ViewerSked ReadSortedLine(std::string_view line) {
  ViewerSked s;
  s.markA = Mark(line, 1);
  // Station A reads eleven columns and keeps ten, while station B reads only ten.
  s.stationA = screen::Limit(Columns(line, 2, 11), kStationWidth);
  s.markB = Mark(line, 14);
  s.stationB = Columns(line, 15, 10);
  s.mo = Columns(line, 27, 2);
  s.day = Columns(line, 31, 2);
  s.time = Columns(line, 35, 4);
  s.freq = Columns(line, 41, 4);
  s.pa = Columns(line, 47, 1);
  s.pb = Columns(line, 50, 1);
  s.notes = Columns(line, 53, kNotesWidth);
  return s;
}

// Date, time, frequency, notes and key stay with the sked.
void ExchangeStations(ViewerSked& sked) {
  std::swap(sked.stationA, sked.stationB);
  std::swap(sked.pa, sked.pb);
  std::swap(sked.markA, sked.markB);
}

}  // namespace kv::viewer
