#pragma once

#include <optional>
#include <string_view>

#include "stations/grid_square.h"
#include "stations/station_record.h"

namespace kv::dirupdate {

// "EME.DTA" lines are read up to this many characters.
inline constexpr std::size_t kListLineLength = 255;

// The position of a list station from its grid square, by this program's own rule: a
// four-character square gets the centre of its subsquare "MM". A square of fewer than
// four characters, of five, or with characters outside the Maidenhead ranges has none.
std::optional<stations::LatLon> ListGridPosition(std::string_view grid);

// The directory record of one "EME.DTA" line (fixed columns), every text padded to its
// field: an empty call or one holding a backslash becomes "DELETED"; the name is the
// first name; the position comes from the grid square and stays empty without one.
stations::StationRecord RecordFromListLine(std::string_view line);

}  // namespace kv::dirupdate
