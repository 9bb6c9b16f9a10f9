/*
 * Small string helpers for building screen text, plus a console helper that pads with blanks up to
 * a cursor column.
 */
#include "screen/text_helpers.h"

#include <algorithm>

namespace kv::screen {

std::string Limit(std::string_view text, std::size_t n) {
  // The cut is the smallest of n, kMaxTextLength and the text's own length, so Limit("abc", 10)
  // gives "abc" and a 300-character text with n of 400 gives 255 characters.
  return std::string(text.substr(0, std::min({n, kMaxTextLength, text.size()})));
}

std::string RemoveSpaces(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c != ' ') result += c;
  }
  return result;
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string result(text);
  if (result.size() < width) result.append(width - result.size(), ' ');
  return result;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string IntToText(std::int64_t number) {
  return std::to_string(number);
}

std::string ZeroPad(std::string_view text, std::size_t width) {
  std::string result(text);
  // Zeros go in front, so ZeroPad("7", 3) gives "007"; a text already at or past the width comes
  // back unchanged.
  if (result.size() < width) result.insert(0, width - result.size(), '0');
  return result;
}

void PadToColumn(platform::Console& console, int column) {
  // A blank that does not advance the cursor ends the loop, so a target column beyond the window's
  // right edge cannot loop forever.
  while (console.WhereX() < column) {
    const int before = console.WhereX();
    console.Write(" ");
    if (console.WhereX() <= before) break;  // wrapped at the window's edge
  }
}

}  // namespace kv::screen
