/*
 * Writes a configuration in the line order ParseConfiguration reads, ending each line with CR LF.
 * Each text is cut to its width and at its first line break or Ctrl-Z, so no field spills onto the
 * next line. Each real number gets the shortest fixed or exponent form that reads back to exactly
 * the same value.
 */
#include "shell/configuration_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kv::shell {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kLongestNumber = 32;
constexpr int kMostDecimals = 21;

// The text of a line as the reader will take it.
std::string TextLine(std::string_view text, std::size_t width) {
  // The cut at CR, LF or Ctrl-Z comes before the width cut, so "AB\r\nC" becomes "AB".
  text = text.substr(0, text.find_first_of("\r\n\x1A"));
  return std::string(text.substr(0, width));
}

std::string Printed(const char* format, int precision, engine::Real value) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, precision, value);
  return buffer;
}

// A form is accepted only when it fits in 32 characters and strtold gives back exactly the same
// value.
bool ReadsBackAs(const std::string& text, engine::Real value) {
  return text.size() <= kLongestNumber && std::strtold(text.c_str(), nullptr) == value;
}

}  // namespace

std::string FormatConfigurationReal(engine::Real value) {
  // An infinite or NaN value is written as 0.
  if (!std::isfinite(value)) return "0";
  // Tries 0 to 21 decimals in turn, so 10 is kept as "10" at once, while 0.25 is kept at two
  // decimals once the shorter forms fail to read back.
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    const std::string fixed = Printed("%.*Lf", decimals, value);
    if (ReadsBackAs(fixed, value)) return fixed;
  }
  // Very large or very small values: the exponent form, which the reader accepts too.
  for (int digits = 1; digits <= kMostDecimals; ++digits) {
    // A value such as 1e300 is far longer than 32 characters in fixed form, so it ends up here in
    // exponent form.
    const std::string exponent = Printed("%.*Le", digits, value);
    if (ReadsBackAs(exponent, value)) return exponent;
  }
  // When no form reads back exactly, the exponent form with 21 digits is written.
  return Printed("%.*Le", kMostDecimals, value);
}

std::string FormatConfiguration(const Configuration& c) {
  std::string text;
  const auto line = [&text](std::string_view content) {
    text += content;
    text += kLineEnd;
  };
  // Integers go out through std::to_string, one per line.
  const auto number = [&line](int value) { line(std::to_string(value)); };
  line(TextLine(c.ownCall, kOwnCallWidth));
  line(TextLine(c.ownGrid, kOwnGridWidth));
  number(c.pageLength);
  number(c.band);
  line(TextLine(c.defaultFrequency, kDefaultFrequencyWidth));
  const ConfiguredPosition& p = c.position;
  // The six position values share one line, separated by blanks, to match the single ReadLn the
  // parser uses after them.
  line(std::to_string(p.latDegrees) + " " + std::to_string(p.latMinutes) + " " +
       std::to_string(p.latSeconds) + " " + std::to_string(p.lonDegrees) + " " +
       std::to_string(p.lonMinutes) + " " + std::to_string(p.lonSeconds));
  number(c.toneHz);
  number(c.morseSpeed);
  line(TextLine(c.audioAlerts, kSwitchWidth));
  line(TextLine(c.skedAlert, kSwitchWidth));
  line(TextLine(c.display, kDisplayWidth));
  number(c.utcOffset);
  line(TextLine(c.searchDays, kSearchDaysWidth));
  line(FormatConfigurationReal(c.searchElevationLimit));
  line(FormatConfigurationReal(c.searchMaxNrLimit));
  line(FormatConfigurationReal(c.searchDgrdLimit));
  for (const std::string& command : c.programKeys) line(TextLine(command, kProgramKeyWidth));
  return text;
}

}  // namespace kv::shell
