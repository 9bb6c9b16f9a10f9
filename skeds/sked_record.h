#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/real.h"

namespace kv::skeds {

// The key of a schedule without a time and of every blank entry: it sorts after all
// timed schedules.
inline constexpr engine::Real kBlankSkedKey = 1000000000;

// The eight fields of a schedule the operator types, in screen and file order.
enum class SkedField { kStation, kMo, kDay, kTime, kFreq, kPa, kPb, kNotes };
inline constexpr int kSkedFieldCount = 8;

// One schedule. The texts hold at most their field widths; Summary, Dgrd and the key are
// computed and never stored in the file.
struct SkedRecord {
  std::string station;               // 12 (10 when typed)
  std::string mo;                    // 2, month as typed
  std::string day;                   // 2
  std::string time;                  // 4, HHMM UTC
  std::string freq;                  // 4, shown and stored, not interpreted
  std::string pa;                    // 1
  std::string pb;                    // 1
  std::string notes;                 // 30
  std::string summary;               // 30: both stations' Moon azimuth/elevation, offset, Max NR
  std::string dgrd;                  // 10: degradation for the configured band
  engine::Real key = kBlankSkedKey;  // day number plus day fraction of the sked time

  std::string& Field(SkedField field);
  const std::string& Field(SkedField field) const;
};

// Widths of the fields in the record (what a file line is cut to).
std::size_t StoredWidth(SkedField field);
// Widths while typing: Station is 10, every other field its stored width.
std::size_t TypingWidth(SkedField field);

}  // namespace kv::skeds
