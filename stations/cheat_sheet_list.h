#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "stations/directory.h"

namespace kv::stations {

inline constexpr std::size_t kCheatSheetCapacity = 100;
inline constexpr std::string_view kCheatSheetNoMatch = "Nil !!";
inline constexpr std::string_view kCheatSheetOverflow = "OverFlow!";

// A typed pattern split at its first "*": a call matches when it holds the prefix and
// the suffix anywhere (an empty part matches every call).
struct CheatSheetPattern {
  std::string prefix;
  std::string suffix;
  bool operator==(const CheatSheetPattern&) const = default;
};

// Keeps A-Z, 0-9, "/" and "*" of the typed text (a "*" first is dropped, at most ten
// characters, a "*" appended when there is none) and splits it.
CheatSheetPattern ParseCheatSheetPattern(std::string_view typed);

// The matching calls of index entries 1 to 2000 in index order, empty and free slots
// left out. More than 100 matches end the list with "OverFlow!" as its 100th entry; no
// match gives the single entry "Nil !!".
std::vector<std::string> CheatSheetCalls(const DirectoryIndex& index,
                                         const CheatSheetPattern& pattern);

// For each character of a call: whether it belongs to the first occurrence of the prefix
// or of the suffix.
std::vector<bool> MatchedCharacters(std::string_view call, const CheatSheetPattern& pattern);

}  // namespace kv::stations
