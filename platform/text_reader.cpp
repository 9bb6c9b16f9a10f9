/*
 * Splits an in-memory text into reads that share one position and one line counter. The
 * constructor cuts the text at the first Ctrl+Z, so Eof and every read stop there. Texts stop at
 * the line end. Numbers come from NumberToken, which crosses line ends and counts them. ReadLn
 * consumes one CR, LF or CR LF ending. The integer and real reads check the token's form and throw
 * a ReadError carrying the current line.
 */
#include "platform/text_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace kv::platform {

namespace {
constexpr char kCtrlZ = 0x1A;
// A longer run of characters is split: 40 digits read as a 32-digit token, and the remaining 8 are
// left for the next read.
constexpr std::size_t kMaxNumberLength = 32;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Plain decimal notation: optional sign, digits, an optional fraction and exponent.
bool IsDecimal(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // At least one digit is needed before or after the point, so "5.", ".5" and "+1" pass but "."
  // and "-" fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
    // An exponent needs digits: "1e" and "1e+" fail, and "1e5" passes.
    if (expDigits == 0) return false;
  }
  return i == s.size();
}
}  // namespace

TextReader::TextReader(std::string_view text) : text_(text) {
  const auto end = text_.find(kCtrlZ);
  if (end != std::string_view::npos) text_ = text_.substr(0, end);
}

bool TextReader::AtLineEnd() const {
  return Eof() || IsLineEnd(text_[pos_]);
}

std::string TextReader::ReadText(std::size_t width) {
  std::string text;
  while (text.size() < width && !AtLineEnd()) text += text_[pos_++];
  return text;
}

void TextReader::ReadLn() {
  while (!AtLineEnd()) ++pos_;
  if (Eof()) return;
  // A lone CR also ends a line; an LF right after it belongs to the same ending.
  if (text_[pos_] == '\r') ++pos_;
  if (!Eof() && text_[pos_] == '\n') ++pos_;
  // The line counter only moves when an ending was consumed; at the end of the file it stays.
  ++line_;
}

std::string TextReader::NumberToken() {
  while (!Eof() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) {
    // Only LF counts a line here, so a CR LF ending is counted once.
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
  std::string token;
  while (!Eof() && token.size() < kMaxNumberLength && !IsBlank(text_[pos_]) &&
         !IsLineEnd(text_[pos_])) {
    token += text_[pos_++];
  }
  return token;
}

std::int16_t TextReader::ReadInteger() {
  const std::string token = NumberToken();
  if (token.empty()) return 0;  // end of file
  const bool negative = token[0] == '-';
  std::size_t i = (token[0] == '+' || negative) ? 1 : 0;
  // A sign with no digits, such as "-", is an error.
  if (i == token.size()) throw ReadError(line_, "a whole number");
  // Any number of leading zeros; the magnitude stops growing once it is out of range.
  constexpr long kBeyondRange = 1L << 20;
  long magnitude = 0;
  for (; i < token.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(token[i]))) {
      throw ReadError(line_, "a whole number");
    }
    // "32768" gives magnitude 32768 and fails the range check, while "-32768" gives -32768 and
    // passes; 32 nines saturate at 1048576 instead of overflowing.
    magnitude = std::min(magnitude * 10 + (token[i] - '0'), kBeyondRange);
  }
  const long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw ReadError(line_, "a whole number from -32768 to 32767");
  }
  return static_cast<std::int16_t>(value);
}

long double TextReader::ReadReal() {
  const std::string token = NumberToken();
  if (token.empty()) return 0;  // end of file
  if (!IsDecimal(token)) throw ReadError(line_, "a number");
  // IsDecimal has already rejected the hex, infinity and NaN forms that strtold accepts, so the
  // whole token is parsed.
  return std::strtold(token.c_str(), nullptr);
}

}  // namespace kv::platform
