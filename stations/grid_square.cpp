#include "stations/grid_square.h"

#include <cmath>

namespace kv::stations {

namespace {

int Letter(char ch) {
  return ch - 'A';
}

int Digit(char ch) {
  return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

// Subsquares per degree: 24 of latitude, 12 of longitude; 24 subsquares to a square and
// 240 to a field.
constexpr int kLatitudeSubsquaresPerDegree = 24;
constexpr int kLongitudeSubsquaresPerDegree = 12;
constexpr long kSubsquaresPerSquare = 24;
constexpr long kSubsquaresPerField = 240;

// The whole number of subsquares in `count`. Whole degrees and their usual fractions are
// boundaries that binary arithmetic misses by a hair (1.9999... for 2), so a count that
// close to the next whole number is taken as that number. Counts far outside the world
// (the operator may type anything) are held to a range that still converts safely.
long WholeSubsquares(engine::Real count) {
  constexpr engine::Real kTolerance = 1e-9L;
  constexpr engine::Real kLimit = 1000 * kSubsquaresPerField;
  if (!(count > -kLimit)) return -static_cast<long>(kLimit);
  if (!(count < kLimit)) return static_cast<long>(kLimit);
  return static_cast<long>(std::floor(count + kTolerance));
}

long FloorDiv(long value, long divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

long FloorMod(long value, long divisor) {
  return value - FloorDiv(value, divisor) * divisor;
}

// Field letter, square digit and subsquare letter of a subsquare count from the grid's
// origin.
struct GridSteps {
  char field;
  char square;
  char subsquare;
};

GridSteps StepsOf(long subsquares) {
  return {static_cast<char>('A' + FloorDiv(subsquares, kSubsquaresPerField)),
          static_cast<char>('0' + FloorMod(FloorDiv(subsquares, kSubsquaresPerSquare), 10)),
          static_cast<char>('A' + FloorMod(subsquares, kSubsquaresPerSquare))};
}

}  // namespace

std::optional<LatLon> GridToLatLon(std::string_view grid) {
  std::string full(grid);
  engine::Real offset = 0;
  switch (full.size()) {
    case 2:
      full += "55MM";
      break;
    case 4:
      full += "MM";
      break;
    case 6:
      offset = 0.5L;
      break;
    default:
      return std::nullopt;
  }
  const int a1 = Letter(full[0]);
  const int a2 = Letter(full[1]);
  const int d3 = Digit(full[2]);
  const int d4 = Digit(full[3]);
  const int s5 = Letter(full[4]);
  const int s6 = Letter(full[5]);
  LatLon position;
  position.longitude = 180 - 20 * a1 - 2 * d3 - (s5 + offset) / 12;
  position.latitude = 10 * a2 - 90 + d4 + (s6 + offset) / 24;
  return position;
}

bool OnTheWorld(engine::Real latitude, engine::Real longitude) {
  return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

std::string LatLonToGrid(engine::Real latitude, engine::Real longitude) {
  if (latitude == 90) return "N POLE";
  if (latitude == -90) return "S POLE";
  if (longitude == -180) longitude = 180;

  const GridSteps x = StepsOf(WholeSubsquares((180 - longitude) * kLongitudeSubsquaresPerDegree));
  const GridSteps y = StepsOf(WholeSubsquares((latitude + 90) * kLatitudeSubsquaresPerDegree));
  return {x.field, y.field, x.square, y.square, x.subsquare, y.subsquare};
}

}  // namespace kv::stations
