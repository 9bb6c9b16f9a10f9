#include "engine/real_to_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kv::engine {

namespace {

constexpr int kSignificantDigits = 18;

// |value| as kSignificantDigits digits d1 d2 ... and the decimal exponent of d1.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits ToDecimalDigits(Real magnitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, magnitude);
  // "d.ddddddddddddddddde+XX"
  DecimalDigits d;
  d.digits.push_back(text[0]);
  d.digits.append(text + 2, kSignificantDigits - 1);
  d.exponent = std::atoi(text + 2 + kSignificantDigits - 1 + 1);
  return d;
}

// Keeps the digits down to 10^-decimals, rounding half away from zero; the result's
// first digit may move one place up on a carry.
void RoundAt(DecimalDigits& d, int decimals) {
  const int keep = d.exponent + 1 + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (!up) return;
  for (auto it = d.digits.rbegin(); it != d.digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  d.digits.insert(d.digits.begin(), '1');
  ++d.exponent;
}

// The digit standing at 10^position, '0' outside the kept digits.
char DigitAt(const DecimalDigits& d, int position) {
  const int index = d.exponent - position;
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

std::string FixedText(Real magnitude, int decimals) {
  DecimalDigits d = ToDecimalDigits(magnitude);
  RoundAt(d, decimals);
  std::string text;
  for (int position = std::max(d.exponent, 0); position >= 0; --position) {
    text.push_back(DigitAt(d, position));
  }
  if (decimals > 0) text.push_back('.');
  for (int position = -1; position >= -decimals; --position) {
    text.push_back(DigitAt(d, position));
  }
  return text;
}

}  // namespace

std::string RealToText(Real value, int width, int decimals) {
  decimals = std::max(decimals, 0);
  std::string text = "?";
  if (std::isfinite(value)) {
    text = FixedText(std::fabs(value), decimals);
    if (value < 0) text.insert(text.begin(), '-');
  }
  if (static_cast<int>(text.size()) < width) {
    text.insert(text.begin(), static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace kv::engine
