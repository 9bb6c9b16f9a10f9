/*
 * Works out the Moon's sky temperature, sky noise and extra path loss. SkyAndPathFigures turns
 * right ascension into hours, and UpperRow finds the half-hour row above them. Each band's
 * temperature is interpolated linearly from that row and the one below, then scaled. SkyNoise
 * rates the scaled temperature in dB against the coldest sky. The distance-based path loss is then
 * added to each band's noise.
 */
#include "engine/sky_and_path.h"

#include <array>
#include <cstddef>

#include "engine/numeric.h"

namespace kv::engine {

namespace {

struct SkyRow {
  Real hours;  // right ascension
  Real kelvin144;
  Real kelvin432;
};

// Sky temperature behind the Moon by right ascension, every half hour.
constexpr std::array<SkyRow, 50> kSkyTable{{
    {0, 275, 24},     {0.5L, 300, 24.5L},  {1, 320, 25},     {1.5L, 340, 25.5L},
    {2, 350, 27},     {2.5L, 400, 29},     {3, 425, 30},     {3.5L, 400, 28},
    {4, 425, 30.5L},  {4.5L, 460, 34.5L},  {5, 500, 37.5L},  {5.5L, 575, 45},
    {6, 575, 44.5L},  {6.5L, 475, 37.5L},  {7, 425, 32},     {7.5L, 350, 25.5L},
    {8, 260, 19.5L},  {8.5L, 230, 17.5L},  {9, 200, 15},     {9.5L, 210, 15.5L},
    {10, 215, 16.5L}, {10.5L, 225, 17.5L}, {11, 235, 18},    {11.5L, 245, 19},
    {12, 300, 22.5L}, {12.5L, 360, 27.5L}, {13, 360, 27.5L}, {13.5L, 350, 25},
    {14, 375, 27},    {14.5L, 415, 30},    {15, 450, 32.5L}, {15.5L, 480, 35},
    {16, 550, 39},    {16.5L, 700, 45},    {17, 1000, 55},   {17.5L, 1850, 110},
    {18, 3800, 180},  {18.5L, 2400, 160},  {19, 1000, 82},   {19.5L, 600, 52},
    {20, 425, 32},    {20.5L, 375, 28.5L}, {21, 375, 27.5L}, {21.5L, 375, 27.5L},
    {22, 340, 25},    {22.5L, 280, 22},    {23, 280, 22.5L}, {23.5L, 275, 23},
    {24, 275, 23.5L}, {24.5L, 300, 24.5L},
}};

// Interpolate divides by this constant rather than by the two rows' actual difference, so the
// table must stay exactly half an hour per row.
constexpr Real kRowSpacingHours = 0.5L;
constexpr Real kScale144 = 0.87L;
constexpr Real kScale432 = 0.83L;
constexpr Real kSystemNoiseKelvin = 60;
// The coldest scaled table values of each band: sky noise is 0 dB there.
constexpr Real kColdest144 = 174;
// 174 is the 9-hour row's 200 K times 0.87 and 12.45 its 15 K times 0.83; SkyNoise at these gives
// 10 log10(1) = 0 dB.
constexpr Real kColdest432 = 12.45L;

// Index of the first row after the first whose hours exceed `hours`; the last if none.
std::size_t UpperRow(Real hours) {
  // Starting at 1 keeps c - 1 a valid row for the caller, so hours of 0 use rows 0 and 1. Hours at
  // or past 24.5 fall through to the last two rows and extrapolate.
  for (std::size_t c = 1; c < kSkyTable.size(); ++c) {
    if (kSkyTable[c].hours > hours) return c;
  }
  return kSkyTable.size() - 1;
}

Real Interpolate(Real upper, Real lower, Real hours, Real lowerHours) {
  // At 0.25 hours between 275 and 300: 25 / 0.5 * 0.25 + 275 = 287.5, which the caller scales to
  // 250.125 for the first band.
  return (upper - lower) / kRowSpacingHours * (hours - lowerHours) + lower;
}

Real SkyNoise(Real skyTemp, Real coldest) {
  // Compares system plus sky noise with system plus coldest sky, so warmer sky gives a positive dB
  // figure.
  return 10 * Log10((kSystemNoiseKelvin + skyTemp) / (kSystemNoiseKelvin + coldest));
}

}  // namespace

SkyAndPath SkyAndPathFigures(Real rightAscension, Real distanceKm) {
  // Right ascension pi gives 12 hours.
  const Real hours = rightAscension / kTwoPi * 24;
  SkyAndPath f;
  // The two constants subtract kPerigeeReferenceKm, so the loss is zero there. At 400000 km it is
  // 45483.6364 * 0.0000451906, about 2.06 dB.
  f.pathLossOverPerigee = ((distanceKm - 354500) - 16.3636L) * 0.0000451906L;
  const std::size_t c = UpperRow(hours);
  const SkyRow& hi = kSkyTable[c];
  const SkyRow& lo = kSkyTable[c - 1];
  f.skyTemp144 = Interpolate(hi.kelvin144, lo.kelvin144, hours, lo.hours) * kScale144;
  f.skyTemp432 = Interpolate(hi.kelvin432, lo.kelvin432, hours, lo.hours) * kScale432;
  f.skyNoise144 = SkyNoise(f.skyTemp144, kColdest144);
  f.skyNoise432 = SkyNoise(f.skyTemp432, kColdest432);
  f.degradation144 = f.skyNoise144 + f.pathLossOverPerigee;
  f.degradation432 = f.skyNoise432 + f.pathLossOverPerigee;
  return f;
}

}  // namespace kv::engine
