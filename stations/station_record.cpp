/*
 * Converts station records between strings in memory and the fixed 82-byte directory form, and
 * pads their texts the way writers store them. A single table of member pointers, offsets and
 * widths drives all three functions, so the field layout is defined in one place.
 */
#include "stations/station_record.h"

#include <algorithm>

#include "screen/text_helpers.h"

namespace kv::stations {

namespace {

// Where each text field starts and how wide it is, in record order.
struct TextField {
  std::string StationRecord::*member;
  std::size_t offset;
  std::size_t width;
};

// Each offset is the previous offset plus one length byte plus that field's width: 0 + 1 + 12 =
// 13, 13 + 1 + 12 = 26, and so on up to 65 + 1 + 12 = 78. That is where the revision starts, and
// 78 + 4 = 82 gives the record size.
constexpr std::array<TextField, 7> kTextFields = {{
    {&StationRecord::call, 0, kCallWidth},
    {&StationRecord::name, 13, kNameWidth},
    {&StationRecord::grid, 26, kGridWidth},
    {&StationRecord::latitude, 33, kLatitudeWidth},
    {&StationRecord::longitude, 41, kLongitudeWidth},
    {&StationRecord::telephone, 50, kTelephoneWidth},
    {&StationRecord::equipment, 65, kEquipmentWidth},
}};
constexpr std::size_t kRevisionOffset = 78;

}  // namespace

StationRecordBytes EncodeStationRecord(const StationRecord& record) {
  // The bytes start zeroed, so any bytes past a text's length stay zero.
  StationRecordBytes bytes{};
  for (const TextField& field : kTextFields) {
    const std::string& text = record.*field.member;
    const std::size_t length = std::min(text.size(), field.width);
    bytes[field.offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, bytes.begin() + field.offset + 1);
  }
  const auto revision = static_cast<std::uint32_t>(record.lastRevision);
  for (int i = 0; i < 4; ++i) {
    // Byte i holds bits 8i to 8i+7. For example, 240115 (0x0003A9F3) is stored as F3 A9 03 00. A
    // negative revision goes through the unsigned cast and reads back the same.
    bytes[kRevisionOffset + i] = static_cast<std::uint8_t>(revision >> (8 * i));
  }
  return bytes;
}

StationRecord DecodeStationRecord(const StationRecordBytes& bytes) {
  StationRecord record;
  for (const TextField& field : kTextFields) {
    // A length byte larger than the field's width is clamped, so decoding never reads into the
    // next field.
    const std::size_t length = std::min<std::size_t>(bytes[field.offset], field.width);
    const auto start = bytes.begin() + field.offset + 1;
    record.*field.member = std::string(start, start + length);
  }
  std::uint32_t revision = 0;
  for (int i = 0; i < 4; ++i) {
    revision |= static_cast<std::uint32_t>(bytes[kRevisionOffset + i]) << (8 * i);
  }
  record.lastRevision = static_cast<std::int32_t>(revision);
  return record;
}

StationRecord PaddedStationRecord(StationRecord record) {
  for (const TextField& field : kTextFields) {
    std::string& text = record.*field.member;
    // Cutting before padding leaves every text at exactly its field's width.
    text = screen::PadRight(screen::Limit(text, field.width), field.width);
  }
  return record;
}

}  // namespace kv::stations
