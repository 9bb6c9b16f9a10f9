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

// The whole part of a value, truncated towards zero. Positions far outside the world
// (the operator may type anything) are held to a range that still converts safely.
int WholePart(engine::Real value) {
  constexpr engine::Real kLimit = 1000;
  if (!(value > -kLimit)) return -static_cast<int>(kLimit);
  if (!(value < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(std::trunc(value));
}

char Offset(char base, int steps) {
  return static_cast<char>(base + steps);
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

std::string LatLonToGrid(engine::Real latitude, engine::Real longitude) {
  if (latitude == 90) return "N POLE";
  if (latitude == -90) return "S POLE";
  if (longitude == -180) longitude = 180;

  engine::Real x = (180 - longitude) / 20;
  engine::Real y = (latitude + 90) / 10;
  const int a1 = WholePart(x);
  const int a2 = WholePart(y);
  x = (x - a1) * 10;
  y = (y - a2) * 10;
  const int d3 = WholePart(x);
  const int d4 = WholePart(y);
  const int s5 = WholePart((x - d3) * 24);
  const int s6 = WholePart((y - d4) * 24);
  return {Offset('A', a1), Offset('A', a2), Offset('0', d3),
          Offset('0', d4), Offset('A', s5), Offset('A', s6)};
}

}  // namespace kv::stations
