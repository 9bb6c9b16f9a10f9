#include <benchmark/benchmark.h>

#include "engine/clock_steps.h"
#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/path_figures.h"
#include "engine/station_geometry.h"
#include "engine/sun_and_stars.h"
#include "skeds/search_step.h"

namespace kv::engine {
namespace {

constexpr int kStepMinutes = 10;
constexpr int kStepsPerYear = 365 * 24 * 60 / kStepMinutes;  // 52,560

// A year of the search's steps between FN42 and London with the widest limits, so that
// every figure of the window test is worked out whenever both stations see the Moon.
void BM_SkedSearchYear(benchmark::State& state) {
  const skeds::SearchStations stations{{DmsToRad(42, 0, 0), DmsToRad(71, 0, 0)},
                                       {DegToRad(51.5L), DegToRad(0.1L)}};
  const skeds::SearchLimits widest{false, 90, 25, 10, 90};
  int inWindow = 0;
  for (auto _ : state) {
    UtcClock time = ClockAt(2000, 1, 1);
    inWindow = 0;
    for (int step = 0; step < kStepsPerYear; ++step) {
      const skeds::SearchStep s = skeds::EvaluateSearchStep(time, stations, widest, 144);
      inWindow += s.inWindow ? 1 : 0;
      benchmark::DoNotOptimize(s);
      for (int minute = 0; minute < kStepMinutes; ++minute) AdvanceMinute(time);
    }
  }
  state.counters["steps"] = kStepsPerYear;
  state.counters["in_window"] = inWindow;
}
BENCHMARK(BM_SkedSearchYear)->Unit(benchmark::kMillisecond);

// The realtime pass's share: all path figures of one instant, Doppler texts included.
void BM_PathFiguresWithStation2(benchmark::State& state) {
  const StationPosition station1{DmsToRad(42, 0, 0), DmsToRad(71, 0, 0)};
  const StationPosition station2{DegToRad(51.5L), DegToRad(0.1L)};
  PathInputs in;
  in.instant = 53997.5L;
  in.moon = MoonPosition(53997, 0.5L);
  in.sunRightAscension = SunPosition(53997, 0.5L).rightAscension;
  in.station1 = {station1, LocateBody(station1, in.moon, true)};
  in.station2 = StationMoonView{station2, LocateBody(station2, in.moon, true)};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputePathFigures(in, Sense::kNone));
  }
}
BENCHMARK(BM_PathFiguresWithStation2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv::engine
