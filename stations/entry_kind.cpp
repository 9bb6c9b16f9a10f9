/*
 * Reduces a typed station entry to a letter/digit pattern and picks its kind; each later test
 * overwrites the earlier choice, so the order of the tests decides.
 */
#include "stations/entry_kind.h"

#include <string>

namespace kv::stations {

namespace {

constexpr std::size_t kMaxPatternLength = 12;

bool IsLetter(char ch) {
  return ch >= 'A' && ch <= 'Z';
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// "L" for a letter, "N" for a digit or ".", nothing for anything else.
std::string Pattern(std::string_view text) {
  std::string pattern;
  for (char ch : text) {
    // The pattern stops at 12 marks, so characters after that point in a long entry are never
    // examined.
    if (pattern.size() == kMaxPatternLength) break;
    if (IsLetter(ch)) {
      pattern += 'L';
    } else if (IsDigit(ch) || ch == '.') {
      pattern += 'N';
    }
  }
  return pattern;
}

}  // namespace

EntryKind ClassifyEntry(std::string_view text) {
  if (text.empty()) return EntryKind::kSpecial;
  const std::string pattern = Pattern(text);
  EntryKind kind = EntryKind::kCallSign;
  if (pattern.find('L') == std::string::npos) kind = EntryKind::kLatitude;
  if (pattern == "LLNN" || pattern == "LLNNLL") kind = EntryKind::kGridSquare;
  const char first = text.front();
  // This runs last, so it overrides both other kinds: "-12.5" stays a latitude, while "#FN42"
  // becomes special even though its pattern is a grid.
  if (!IsLetter(first) && !IsDigit(first) && first != '-') kind = EntryKind::kSpecial;
  return kind;
}

}  // namespace kv::stations
