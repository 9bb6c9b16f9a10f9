#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/real.h"

namespace kv::viewer {

// "SCHED.SKD" lines are read up to this many characters.
inline constexpr std::size_t kSkedLineLength = 80;
inline constexpr std::size_t kStationWidth = 10;
inline constexpr std::size_t kNotesWidth = 26;

// One sked between station A and station B.
struct ViewerSked {
  std::string stationA;  // 10, a trailing "-" when missing from the directory
  std::string stationB;
  std::string mo, day;  // 2 digits each
  std::string time;     // HHMM
  std::string freq;     // 4
  std::string pa, pb;   // 1 each
  std::string notes;    // 26
  char markA = ' ';     // "*": not worked yet
  char markB = ' ';
  engine::Real key = 0;
  bool operator==(const ViewerSked&) const = default;
};

// A "SCHED.SKD" line (station A, station B, Mo, Day, Time, Freq, Pa, Pb, Notes, each
// ended by a comma). Nothing unless Mo and Day are two digits, Time four digits and both
// stations hold a digit.
std::optional<ViewerSked> ReadSkedLine(std::string_view line);

// The "SCHED.SRT" line of a sked, in fixed columns.
std::string SortedLine(const ViewerSked& sked);

// A sked read back from a "SCHED.SRT" line (its key is not stored).
ViewerSked ReadSortedLine(std::string_view line);

// Exchanges station A and B with their Pa/Pb and worked marks.
void ExchangeStations(ViewerSked& sked);

}  // namespace kv::viewer
