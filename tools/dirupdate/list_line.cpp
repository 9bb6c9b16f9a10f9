/*
 * Turns one fixed-column line of the station list into a padded directory record, and derives a
 * position from the grid square. Each field is cut from its column range and stripped of spaces.
 * The revision is read as a plain number of digits. A grid that reads as a Maidenhead square
 * supplies the latitude and longitude text.
 */
#include "tools/dirupdate/list_line.h"

#include <cctype>

#include "screen/text_helpers.h"
#include "stations/directory.h"
#include "stations/position_text.h"

namespace kv::dirupdate {

namespace {

// Columns of the list, 1-based, and their widths.
struct Columns {
  std::size_t first;
  std::size_t width;
};
constexpr Columns kCall{1, 11};
constexpr Columns kName{12, 10};
constexpr Columns kTelephone{32, 14};
constexpr Columns kRevision{161, 6};
constexpr Columns kGrid{182, 6};
constexpr Columns kEquipment{198, 12};

std::string_view Take(std::string_view line, Columns columns) {
  // A line that ends before a column starts gives an empty field. substr clamps the width, so a
  // line that ends inside a column gives the shorter remainder.
  if (line.size() < columns.first) return {};
  return line.substr(columns.first - 1, columns.width);
}

// A whole number written with digits only (blanks around it allowed); anything else is 0.
std::int32_t WholeNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  const std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // More than 9 digits gives 0, so the value never exceeds 999999999 and fits an int32.
  if (digits.size() > 9) return 0;
  std::int32_t value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool InRange(char c, char low, char high) {
  return c >= low && c <= high;
}

}  // namespace

std::optional<stations::LatLon> ListGridPosition(std::string_view grid) {
  std::string square = screen::UpperCase(grid);
  // A 4-character square is extended with the centre subsquare. A 5-character one stays below 6
  // and has no position. Longer text uses only its first six characters.
  if (square.size() == 4) square += "MM";
  if (square.size() < 6) return std::nullopt;
  if (!InRange(square[0], 'A', 'R') || !InRange(square[1], 'A', 'R') ||
      !InRange(square[2], '0', '9') || !InRange(square[3], '0', '9') ||
      !InRange(square[4], 'A', 'X') || !InRange(square[5], 'A', 'X')) {
    return std::nullopt;
  }
  const int a1 = square[0] - 'A', a2 = square[1] - 'A';
  const int d3 = square[2] - '0', d4 = square[3] - '0';
  const int s5 = square[4] - 'A', s6 = square[5] - 'A';
  stations::LatLon position;
  // West and north are positive. For example, FN42 becomes FN42MM with a1=5, d3=4, s5=12, giving a
  // longitude of 180-100-8-12.5/12, about 70.96. With a2=13, d4=2, s6=12 the latitude is
  // 130-90+2+12.5/24, about 42.52.
  position.longitude = 180 - 20 * a1 - 2 * d3 - (s5 + 0.5L) / 12;
  position.latitude = 10 * a2 - 90 + d4 + (s6 + 0.5L) / 24;
  return position;
}

stations::StationRecord RecordFromListLine(std::string_view line) {
  // Characters past kListLineLength are ignored, whatever the caller passes.
  line = line.substr(0, kListLineLength);
  stations::StationRecord record;
  record.call = screen::RemoveSpaces(Take(line, kCall));
  // An empty call, or one holding a backslash, becomes the free-slot call instead of a real
  // station.
  if (record.call.empty() || record.call.find('\\') != std::string::npos) {
    record.call = std::string(stations::kFreeSlotCall);
  }
  const std::string_view name = Take(line, kName);
  // Only the name text up to its first space is kept.
  record.name = std::string(name.substr(0, name.find(' ')));
  record.telephone = screen::RemoveSpaces(Take(line, kTelephone));
  record.lastRevision = WholeNumber(Take(line, kRevision));
  record.grid = screen::UpperCase(screen::RemoveSpaces(Take(line, kGrid)));
  record.equipment = screen::RemoveSpaces(Take(line, kEquipment));
  // Without a usable grid, the latitude and longitude stay empty until padding.
  if (const auto position = ListGridPosition(record.grid)) {
    record.latitude = stations::LatitudeText(position->latitude);
    record.longitude = stations::LongitudeText(position->longitude);
  }
  return stations::PaddedStationRecord(record);
}

}  // namespace kv::dirupdate
