#include "stations/position_text.h"

#include <cmath>
#include <cstdlib>

#include "engine/real_to_text.h"
#include "screen/text_helpers.h"
#include "stations/station_record.h"

namespace kv::stations {

namespace {

std::string HemisphereText(engine::Real value, char positive, char negative, std::size_t width) {
  const std::string number = engine::RealToText(std::fabs(value), 0, 2);
  return screen::PadRight(number + ' ' + (value < 0 ? negative : positive), width);
}

// The old run time's number reading: a text that is not wholly a decimal number reads as 0.
engine::Real DecimalValue(const std::string& number) {
  if (number.empty() || number.find_first_not_of("0123456789.+-") != std::string::npos) return 0;
  char* end = nullptr;
  const engine::Real value = std::strtold(number.c_str(), &end);
  return end == number.c_str() + number.size() ? value : 0;
}

engine::Real ReadHemisphereText(std::string_view text, char negative) {
  std::string number = screen::RemoveSpaces(text);
  if (!number.empty()) number.pop_back();
  const engine::Real value = DecimalValue(number);
  return text.find(negative) == std::string_view::npos ? value : -value;
}

}  // namespace

std::string LatitudeText(engine::Real latitude) {
  return HemisphereText(latitude, 'N', 'S', kLatitudeWidth);
}

std::string LongitudeText(engine::Real longitude) {
  return HemisphereText(longitude, 'W', 'E', kLongitudeWidth);
}

engine::Real ReadLatitudeText(std::string_view text) {
  return ReadHemisphereText(text, 'S');
}

engine::Real ReadLongitudeText(std::string_view text) {
  return ReadHemisphereText(text, 'E');
}

}  // namespace kv::stations
