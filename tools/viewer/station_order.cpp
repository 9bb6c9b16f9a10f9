/*
 * Reads the directory and worked files into plain lists and applies them to each sked.
 * ReadDirectoryStations keeps each record's call and longitude, with west positive and east
 * negative. MarkWorked flags stations absent from the worked list with '*'. StationOrder looks
 * each station up, notes calls it cannot place, and exchanges the two stations by comparing their
 * longitudes.
 */
#include "tools/viewer/station_order.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "screen/text_helpers.h"
#include "stations/decimal_number.h"
#include "stations/station_record.h"
#include "tools/common/text_lines.h"

namespace kv::viewer {

namespace {

constexpr std::size_t kWorkedLineLength = 255;
// Order treats any longitude of 900 or more as unknown.
constexpr engine::Real kUnknownFrom = 900;

// The longitude text up to its first blank as a number, negated when the text holds "E".
// An empty field, one shorter than 3 characters or one that is no number gives no
// position (a padded empty field must not read as Greenwich).
engine::Real LongitudeOf(std::string_view text) {
  if (screen::RemoveSpaces(text).size() < 3) return kUnknownLongitude;
  const std::optional<engine::Real> value =
      stations::ReadDecimalNumber(text.substr(0, text.find(' ')));
  if (!value) return kUnknownLongitude;
  // "72.5 W" gives 72.5 and "12.3 E" gives -12.3, so west is positive.
  return text.find('E') == std::string_view::npos ? *value : -*value;
}

}  // namespace

std::vector<DirectoryStation> ReadDirectoryStations(std::string_view file) {
  std::vector<DirectoryStation> stations;
  // Only whole records are read; a trailing partial record is ignored.
  for (std::size_t at = 0; at + stations::kStationRecordSize <= file.size();
       at += stations::kStationRecordSize) {
    stations::StationRecordBytes bytes;
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), bytes.size(), bytes.begin());
    const stations::StationRecord record = stations::DecodeStationRecord(bytes);
    stations.push_back({screen::Limit(screen::RemoveSpaces(record.call), kStationWidth),
                        LongitudeOf(record.longitude)});
  }
  return stations;
}

std::vector<std::string> ReadWorkedCalls(std::string_view file) {
  std::vector<std::string> calls;
  for (const std::string& line : companion::ReadTextLines(file, kWorkedLineLength)) {
    // The call is the text before the first comma, or the whole line when there is none.
    calls.push_back(screen::Limit(line.substr(0, line.find(',')), kStationWidth));
  }
  return calls;
}

void MarkWorked(ViewerSked& sked, const std::vector<std::string>& worked) {
  const auto mark = [&](const std::string& station) {
    // An empty worked list marks nothing, rather than marking every station.
    if (worked.empty()) return ' ';
    return std::find(worked.begin(), worked.end(), station) == worked.end() ? '*' : ' ';
  };
  sked.markA = mark(sked.stationA);
  sked.markB = mark(sked.stationB);
}

engine::Real StationOrder::Longitude(std::string& station) {
  const auto found = std::find_if(directory_.begin(), directory_.end(),
                                  [&](const DirectoryStation& s) { return s.call == station; });
  // The first directory entry with the call decides, and a listed call with no usable longitude
  // counts as missing too.
  if (found != directory_.end() && found->longitude != kUnknownLongitude) return found->longitude;
  // Each call is noted only once, and no more are noted once kMissingCallLimit are held.
  if (missing_.size() < kMissingCallLimit &&
      std::find(missing_.begin(), missing_.end(), station) == missing_.end()) {
    missing_.push_back(station);
  }
  // The call in the sked itself gets a "-" appended, limited to the station width.
  station = screen::Limit(station + "-", kStationWidth);
  return kUnknownLongitude;
}

void StationOrder::Order(ViewerSked& sked) {
  const engine::Real a = Longitude(sked.stationA);
  // When A is unknown, the stations are exchanged without looking B up, so B is neither noted nor
  // given a "-".
  if (a >= kUnknownFrom) return ExchangeStations(sked);
  const engine::Real b = Longitude(sked.stationB);
  if (b >= kUnknownFrom) return;
  bool exchange = false;
  // With the same sign (zero counts as either), A = 70 and B = 90 give a < b, so the stations are
  // exchanged and the larger, more westerly longitude comes first.
  if ((a >= 0 && b >= 0) || (a <= 0 && b <= 0)) {
    exchange = a < b;
  } else {
    // With opposite signs, A = 100 and B = -100 sum to 200, which is over 180, so a > b exchanges
    // them; a sum of exactly 180 exchanges nothing.
    const engine::Real sum = std::fabs(a) + std::fabs(b);
    if (sum < 180) exchange = a < b;
    if (sum > 180) exchange = a > b;
  }
  if (exchange) ExchangeStations(sked);
}

}  // namespace kv::viewer
