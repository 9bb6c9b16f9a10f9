#pragma once

#include <string_view>

namespace kv::stations {

// What a typed station entry is; the letters are the ones the dialogs test for.
enum class EntryKind : char {
  kCallSign = 'C',
  kGridSquare = 'G',
  kLatitude = 'L',
  kSpecial = 'S',
};

// Tells a call sign from a grid square ("LLNN" or "LLNNLL" in letters and digits) and
// from a latitude (no letters at all). An entry that starts with anything but a letter,
// a digit or "-" is special, and so is an empty one.
EntryKind ClassifyEntry(std::string_view text);

}  // namespace kv::stations
