#include <benchmark/benchmark.h>

#include "engine/moon.h"
#include "engine/polarization.h"
#include "engine/station_geometry.h"
#include "engine/world_data.h"

namespace kv::engine {
namespace {

// One pass of the world overview: all 78 locations for the Moon of one instant.
void BM_ComputeWorldData(benchmark::State& state) {
  const BodyPosition moon = MoonPosition(53997, 0.5L);
  const StationPosition station1{42 / kDegreesPerRadian, 71 / kDegreesPerRadian};
  const LocalCoordinates local = LocateBody(station1, moon, true);
  const Real angle1 = PolarizationAngle(station1.latitude, local.azimuth, local.elevation);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeWorldData(moon, angle1));
  }
}
BENCHMARK(BM_ComputeWorldData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv::engine
