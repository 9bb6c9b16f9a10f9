#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kv::stations {

inline constexpr std::size_t kStationRecordSize = 82;

// Widths of the length-prefixed text fields (characters, without the length byte).
inline constexpr std::size_t kCallWidth = 12;
inline constexpr std::size_t kNameWidth = 12;
inline constexpr std::size_t kGridWidth = 6;
inline constexpr std::size_t kLatitudeWidth = 7;
inline constexpr std::size_t kLongitudeWidth = 8;
inline constexpr std::size_t kTelephoneWidth = 14;
inline constexpr std::size_t kEquipmentWidth = 12;

// One station of "KV3_DIR.DAT". Texts longer than their field are cut when encoded.
struct StationRecord {
  std::string call;
  std::string name;
  std::string grid;
  std::string latitude;   // "42.50 N"
  std::string longitude;  // "71.25 W", "151.25 E"
  std::string telephone;
  std::string equipment;
  std::int32_t lastRevision = 0;  // YYMMDD from the year's last two digits, 0 never
  bool operator==(const StationRecord&) const = default;
};

using StationRecordBytes = std::array<std::uint8_t, kStationRecordSize>;

// The 82 bytes of a record: each text as a length byte and its full width of characters
// (the bytes past the length written as zeros), then the revision as a little-endian
// 32-bit integer.
StationRecordBytes EncodeStationRecord(const StationRecord& record);
// A length byte larger than its field is read as the full field.
StationRecord DecodeStationRecord(const StationRecordBytes& bytes);

// Every text field padded with spaces to its full width, as writers store them.
StationRecord PaddedStationRecord(StationRecord record);

}  // namespace kv::stations
