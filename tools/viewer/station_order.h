#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "tools/viewer/viewer_sked.h"

namespace kv::viewer {

// A longitude of 900 or more means the position is unknown; 1000 is the value used.
inline constexpr engine::Real kUnknownLongitude = 1000;
// "DIRINFO.TXT" lists at most this many missing calls.
inline constexpr std::size_t kMissingCallLimit = 100;

// A directory station as this program needs it: its call without spaces and its
// longitude (west-positive), kUnknownLongitude when the directory holds none.
struct DirectoryStation {
  std::string call;
  engine::Real longitude = kUnknownLongitude;
};

// The stations of the bytes of "KV3_DIR.DAT" (a partial record at the end is ignored).
std::vector<DirectoryStation> ReadDirectoryStations(std::string_view file);

// The worked calls of "MYQSOS.SKD": of each line the text before the first comma, cut to
// 10 characters.
std::vector<std::string> ReadWorkedCalls(std::string_view file);

// Marks each station "*" that is not in the worked list (exactly); with an empty list all
// marks are blanks.
void MarkWorked(ViewerSked& sked, const std::vector<std::string>& worked);

// Orders a sked so that station A is the western one, from the directory's longitudes. A
// station looked up and not found (or without a longitude) gets "-" appended and its
// call is added to `missing` (at most 100 distinct calls).
class StationOrder {
 public:
  explicit StationOrder(std::vector<DirectoryStation> directory)
      : directory_(std::move(directory)) {}
  void Order(ViewerSked& sked);
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  engine::Real Longitude(std::string& station);

  std::vector<DirectoryStation> directory_;
  std::vector<std::string> missing_;
};

}  // namespace kv::viewer
