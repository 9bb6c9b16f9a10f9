/*
 * Benchmarks the Moon engine at one-second steps from the day number of 1 June 2024. It times
 * three things: the Moon's position together with the local figures for two fixed stations, the
 * distance alone, and the chain from ecliptic to equatorial coordinates.
 */
#include <benchmark/benchmark.h>

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/station_geometry.h"

namespace {

using kv::engine::Real;

// One realtime pass's engine work for the Moon: its position and both stations' figures.
void BM_MoonAndBothStations(benchmark::State& state) {
  const kv::engine::StationPosition station1{kv::engine::DegToRad(42.0L),
                                             kv::engine::DegToRad(71.0L)};
  const kv::engine::StationPosition station2{kv::engine::DegToRad(51.5L),
                                             kv::engine::DegToRad(0.1L)};
  const Real day = kv::engine::DayNumber(2024, 6, 1);
  // The fraction of the day steps by one second (1/86400) on each iteration and wraps back to 0 at
  // 1, so the instant stays within the fixed `day`.
  Real fraction = 0;
  for (auto _ : state) {
    const kv::engine::BodyPosition moon = kv::engine::MoonPosition(day, fraction);
    benchmark::DoNotOptimize(kv::engine::LocateBody(station1, moon, true));
    benchmark::DoNotOptimize(kv::engine::LocateBody(station2, moon, true));
    fraction += 1.0L / 86400;
    if (fraction >= 1) fraction = 0;
  }
}
BENCHMARK(BM_MoonAndBothStations);

void BM_MoonDistance(benchmark::State& state) {
  Real t = kv::engine::DayNumber(2024, 6, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::engine::MoonDistanceKm(t));
    // Unlike the first benchmark, `t` keeps growing without wrapping; a million iterations move it
    // forward about 11.6 days.
    t += 1.0L / 86400;
  }
}
BENCHMARK(BM_MoonDistance);

void BM_MoonEquatorial(benchmark::State& state) {
  Real t = kv::engine::DayNumber(2024, 6, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kv::engine::MoonEquatorialPosition(kv::engine::MoonEclipticPosition(t)));
    t += 1.0L / 86400;
  }
}
BENCHMARK(BM_MoonEquatorial);

}  // namespace
