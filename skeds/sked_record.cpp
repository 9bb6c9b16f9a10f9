/*
 * Maps each SkedField to its string through one switch, which the mutable overload reuses, and
 * looks up field widths in a table kept in field order.
 */
#include "skeds/sked_record.h"

namespace kv::skeds {

namespace {
constexpr std::array<std::size_t, kSkedFieldCount> kStoredWidths{12, 2, 2, 4, 4, 1, 1, 30};
constexpr std::size_t kStationTypingWidth = 10;
}  // namespace

std::string& SkedRecord::Field(SkedField field) {
  // The const_cast undoes only the const added a line earlier, since *this is not const here.
  return const_cast<std::string&>(static_cast<const SkedRecord&>(*this).Field(field));
}

const std::string& SkedRecord::Field(SkedField field) const {
  switch (field) {
    case SkedField::kStation:
      return station;
    case SkedField::kMo:
      return mo;
    case SkedField::kDay:
      return day;
    case SkedField::kTime:
      return time;
    case SkedField::kFreq:
      return freq;
    case SkedField::kPa:
      return pa;
    case SkedField::kPb:
      return pb;
    case SkedField::kNotes:
      break;
  }
  return notes;
}

std::size_t StoredWidth(SkedField field) {
  return kStoredWidths[static_cast<std::size_t>(field)];
}

std::size_t TypingWidth(SkedField field) {
  // Station is typed to 10 characters but stored to 12.
  return field == SkedField::kStation ? kStationTypingWidth : StoredWidth(field);
}

}  // namespace kv::skeds
