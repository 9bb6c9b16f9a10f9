/*
 * Turns the record just read into the buffer into what the station dialogs show. Call and Name
 * lose their spaces, and the position texts are read and shown again as signed numbers. The grid
 * is worked out from that position.
 */
#include "stations/directory_entry.h"

#include <optional>

#include "engine/real_to_text.h"
#include "screen/text_helpers.h"
#include "stations/position_text.h"

namespace kv::stations {

namespace {

// The signed number a position text stands for, as text; empty when it reads as nothing.
std::string SignedNumberText(const std::optional<engine::Real>& value) {
  // Shown with two decimals, as in the header's "42.50"; an unreadable text gives the empty
  // string.
  return value ? engine::RealToText(*value, 0, 2) : std::string();
}

}  // namespace

DirectoryEntry TakeDirectoryEntry(DirectoryRecordBuffer& buffer) {
  StationRecord& record = buffer.record;
  DirectoryEntry entry;
  entry.call = screen::RemoveSpaces(record.call);
  const std::optional<engine::Real> latitude = ParseLatitudeText(record.latitude);
  const std::optional<engine::Real> longitude = ParseLongitudeText(record.longitude);
  entry.latitudeText = SignedNumberText(latitude);
  entry.longitudeText = SignedNumberText(longitude);
  entry.name = screen::RemoveSpaces(record.name);
  record.name = entry.name;
  // An unreadable latitude or longitude counts as 0 here, so a grid is still worked out even
  // though its text field stays empty.
  entry.degrees = {latitude.value_or(0), longitude.value_or(0)};
  entry.grid = LatLonToGrid(entry.degrees.latitude, entry.degrees.longitude);
  return entry;
}

}  // namespace kv::stations
