/*
 * Converts positions between signed degrees and the directory's hemisphere texts. Latitude and
 * longitude share one formatter and one parser and differ only in their hemisphere letters and
 * field width.
 */
#include "stations/position_text.h"

#include <cmath>

#include "engine/real_to_text.h"
#include "screen/text_helpers.h"
#include "stations/decimal_number.h"
#include "stations/station_record.h"

namespace kv::stations {

namespace {

std::string HemisphereText(engine::Real value, char positive, char negative, std::size_t width) {
  const std::string number = engine::RealToText(std::fabs(value), 0, 2);
  // The sign goes into the letter rather than the number: -42.5 becomes "42.50 S", padded to the
  // field width.
  return screen::PadRight(number + ' ' + (value < 0 ? negative : positive), width);
}

std::optional<engine::Real> ParseHemisphereText(std::string_view text, char positive,
                                                char negative) {
  // Spaces are removed first, so "42.50 N" and "42.50N" read alike.
  std::string number = screen::RemoveSpaces(text);
  if (number.empty()) return std::nullopt;
  const char hemisphere = number.back();
  // The letter test is case-sensitive, so a lower-case "n" is refused.
  if (hemisphere != positive && hemisphere != negative) return std::nullopt;
  number.pop_back();
  const std::optional<engine::Real> value = ReadDecimalNumber(number);
  if (!value) return std::nullopt;
  return hemisphere == negative ? -*value : *value;
}

}  // namespace

std::string LatitudeText(engine::Real latitude) {
  return HemisphereText(latitude, 'N', 'S', kLatitudeWidth);
}

std::string LongitudeText(engine::Real longitude) {
  return HemisphereText(longitude, 'W', 'E', kLongitudeWidth);
}

std::optional<engine::Real> ParseLatitudeText(std::string_view text) {
  return ParseHemisphereText(text, 'N', 'S');
}

std::optional<engine::Real> ParseLongitudeText(std::string_view text) {
  return ParseHemisphereText(text, 'W', 'E');
}

engine::Real ReadLatitudeText(std::string_view text) {
  // A refused text becomes 0, which cannot be told apart from a real position on the equator.
  return ParseLatitudeText(text).value_or(0);
}

engine::Real ReadLongitudeText(std::string_view text) {
  return ParseLongitudeText(text).value_or(0);
}

}  // namespace kv::stations
