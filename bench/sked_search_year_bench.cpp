#include <benchmark/benchmark.h>

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/path_figures.h"
#include "engine/sky_and_path.h"
#include "engine/station_geometry.h"
#include "engine/sun_and_stars.h"
#include "engine/sun_near_moon.h"

namespace kv::engine {
namespace {

constexpr int kStepMinutes = 10;
constexpr int kStepsPerYear = 365 * 24 * 60 / kStepMinutes;  // 52,560

struct StepFigures {
  LocalCoordinates moon1;
  LocalCoordinates moon2;
  PolarizationFigures polarization;
  SkyAndPath sky;
  bool newMoon = false;
};

// What one sked-search step computes: the Moon, both stations' view of it, their
// polarization figures, the sky and path figures and the new-moon mark (no Doppler).
StepFigures SearchStep(Real dayNumber, int minuteOfDay, const StationPosition& station1,
                       const StationPosition& station2, Sense previousSense) {
  const Real fraction = DayFraction(minuteOfDay / 60, minuteOfDay % 60, 0);
  const BodyPosition moon = MoonPosition(dayNumber, fraction);
  const StationMoonView view1{station1, LocateBody(station1, moon, true)};
  const StationMoonView view2{station2, LocateBody(station2, moon, true)};
  return {view1.moon, view2.moon, ComputePolarizationFigures(view1, view2, previousSense),
          SkyAndPathFigures(moon.rightAscension, moon.distanceKm),
          SunNearMoon(moon.rightAscension, SunPosition(dayNumber, fraction).rightAscension)};
}

void BM_SkedSearchYear(benchmark::State& state) {
  const StationPosition station1{DmsToRad(42, 0, 0), DmsToRad(71, 0, 0)};
  const StationPosition station2{DegToRad(51.5L), DegToRad(0.1L)};
  const Real firstDay = DayNumber(2000, 1, 1);
  for (auto _ : state) {
    Sense sense = Sense::kNone;
    for (int step = 0; step < kStepsPerYear; ++step) {
      const int minutes = step * kStepMinutes;
      const StepFigures f =
          SearchStep(firstDay + minutes / 1440, minutes % 1440, station1, station2, sense);
      sense = f.polarization.offset.sense;
      benchmark::DoNotOptimize(f);
    }
  }
  state.counters["steps"] = kStepsPerYear;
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
