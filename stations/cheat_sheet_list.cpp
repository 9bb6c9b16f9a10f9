/*
 * Turns the typed pattern into a prefix and a suffix, lists the directory calls containing both,
 * and marks which characters of a call matched for colouring. The cheat sheet parses once, lists
 * once, and marks each displayed call.
 */
#include "stations/cheat_sheet_list.h"

#include <algorithm>

namespace kv::stations {

namespace {

constexpr std::size_t kMaxPatternLength = 10;

bool Kept(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/' || ch == '*';
}

bool Holds(std::string_view call, std::string_view part) {
  return part.empty() || call.find(part) != std::string_view::npos;
}

bool Matches(std::string_view call, const CheatSheetPattern& pattern) {
  return Holds(call, pattern.prefix) && Holds(call, pattern.suffix);
}

void MarkFirst(std::string_view call, std::string_view part, std::vector<bool>& marks) {
  if (part.empty()) return;
  const std::size_t at = call.find(part);
  if (at == std::string_view::npos) return;
  // The part was found at `at` inside the call, so at + size never exceeds marks.size().
  std::fill_n(marks.begin() + static_cast<std::ptrdiff_t>(at), part.size(), true);
}

}  // namespace

CheatSheetPattern ParseCheatSheetPattern(std::string_view typed) {
  std::string text(typed);
  // Text without "*" gets one at the end, so "W1" becomes "W1*": prefix "W1", empty suffix.
  if (text.find('*') == std::string::npos) text += '*';
  std::string kept;
  for (char ch : text) {
    // Lower-case letters and every other character are dropped. A "*" before any kept character is
    // dropped too, so "*AB" leaves "AB".
    if (!Kept(ch) || (ch == '*' && kept.empty())) continue;
    kept += ch;
  }
  kept.resize(std::min(kept.size(), kMaxPatternLength));
  const std::size_t star = kept.find('*');
  // Truncating to ten characters can cut off the "*"; then the whole text is the prefix.
  if (star == std::string::npos) return {kept, {}};
  return {kept.substr(0, star), kept.substr(star + 1)};
}

std::vector<std::string> CheatSheetCalls(const DirectoryIndex& index,
                                         const CheatSheetPattern& pattern) {
  std::vector<std::string> calls;
  // Index entry 0 is skipped.
  for (std::size_t n = 1; n < index.size(); ++n) {
    const std::string& call = index[n];
    if (call.empty() || call == kFreeSlotCall || !Matches(call, pattern)) continue;
    if (calls.size() == kCheatSheetCapacity) {
      // The 101st match replaces the 100th entry with the overflow text, and scanning stops.
      calls.back() = kCheatSheetOverflow;
      break;
    }
    calls.push_back(call);
  }
  if (calls.empty()) calls.emplace_back(kCheatSheetNoMatch);
  return calls;
}

std::vector<bool> MatchedCharacters(std::string_view call, const CheatSheetPattern& pattern) {
  std::vector<bool> marks(call.size(), false);
  MarkFirst(call, pattern.prefix, marks);
  MarkFirst(call, pattern.suffix, marks);
  return marks;
}

}  // namespace kv::stations
