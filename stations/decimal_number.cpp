/*
 * Checks that a whole text has the shape of a decimal number, and only then converts it with
 * strtold.
 */
#include "stations/decimal_number.h"

#include <cstdlib>
#include <string>

namespace kv::stations {

namespace {

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

std::size_t SkipSign(std::string_view text, std::size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// True when the whole text has the shape of a decimal number.
bool IsDecimalNumber(std::string_view text) {
  std::size_t at = SkipSign(text, 0);
  const std::size_t wholeStart = at;
  at = SkipDigits(text, at);
  // Whole and fraction digits are counted together, so "5." and ".5" pass but "." and "-" alone
  // fail.
  std::size_t digits = at - wholeStart;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = ++at;
    at = SkipDigits(text, at);
    digits += at - fractionStart;
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    const std::size_t exponentStart = SkipSign(text, at + 1);
    at = SkipDigits(text, exponentStart);
    // An exponent needs at least one digit, so "1e" and "1e+" fail.
    if (at == exponentStart) return false;
  }
  // Anything left over, a blank included, rejects the text.
  return at == text.size();
}

}  // namespace

std::optional<engine::Real> ReadDecimalNumber(std::string_view text) {
  if (!IsDecimalNumber(text)) return std::nullopt;
  const std::string number(text);
  // The text is copied into a std::string so strtold gets a terminated string.
  return std::strtold(number.c_str(), nullptr);
}

}  // namespace kv::stations
