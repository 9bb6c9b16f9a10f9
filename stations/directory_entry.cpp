#include "stations/directory_entry.h"

#include <string_view>

#include "screen/text_helpers.h"
#include "stations/decimal_number.h"

namespace kv::stations {

namespace {

// The number before the hemisphere letter: plain for the positive letter, with "-" in
// front otherwise (a text with neither letter gives just "-").
std::string SignedNumberText(std::string_view text, char positive, char negative) {
  const std::size_t plain = text.find(positive);
  if (plain != std::string_view::npos) return screen::RemoveSpaces(text.substr(0, plain));
  const std::size_t negated = text.find(negative);
  const std::string_view before =
      negated == std::string_view::npos ? std::string_view{} : text.substr(0, negated);
  return "-" + screen::RemoveSpaces(before);
}

engine::Real NumberOrZero(std::string_view text) {
  return ReadDecimalNumber(text).value_or(0);
}

}  // namespace

DirectoryEntry TakeDirectoryEntry(DirectoryRecordBuffer& buffer) {
  StationRecord& record = buffer.record;
  DirectoryEntry entry;
  entry.call = screen::RemoveSpaces(record.call);
  entry.latitudeText = SignedNumberText(record.latitude, 'N', 'S');
  entry.longitudeText = SignedNumberText(record.longitude, 'W', 'E');
  entry.name = screen::RemoveSpaces(record.name);
  record.name = entry.name;
  entry.degrees = {NumberOrZero(entry.latitudeText), NumberOrZero(entry.longitudeText)};
  entry.grid = LatLonToGrid(entry.degrees.latitude, entry.degrees.longitude);
  return entry;
}

}  // namespace kv::stations
