// One realtime pass with station 2, without terminal I/O: the figures of the instant and
// the main screen's writes into video memory.
#include <benchmark/benchmark.h>

#include "engine/numeric.h"
#include "platform/headless/headless_machine.h"
#include "shell/main_screen.h"
#include "shell/tracking_pass.h"

namespace {

using kv::engine::DegToRad;

void BM_RealtimePassWithStation2(benchmark::State& state) {
  kv::platform::headless::HeadlessMachine m;
  const kv::engine::StationPosition station1{DegToRad(42.0L), DegToRad(71.0L)};
  const kv::engine::StationPosition station2{DegToRad(51.5L), DegToRad(0.1L)};
  // The memory is kept across iterations, as it is between passes, rather than being made fresh
  // for each pass.
  kv::shell::MainScreenMemory memory;
  // The frame is drawn once, before the loop, so the timed part is only the pass's figures and its
  // updates.
  kv::shell::DrawMainScreen(m.pc, "QQ1EME", "FN42");
  kv::engine::UtcClock utc{2000, 1, 1, 6, 12, 0, 0, 0};
  kv::engine::Sense sense = kv::engine::Sense::kNone;
  int second = 0;
  for (auto _ : state) {
    // Only the seconds field changes, cycling 0..59, so the rest of the date and time stays fixed
    // for the whole run.
    utc.second = static_cast<std::uint16_t>(second++ % 60);
    const kv::shell::PassFigures f = kv::shell::ComputePass(utc, station1, station2, 144, sense);
    // The sense returned by this pass is fed into the next ComputePass, as a running loop would
    // carry it from one pass to the next.
    sense = f.path.polarization.offset.sense;
    kv::shell::MoonAndSkyView view = kv::shell::MoonAndSkyViewOf(utc, f);
    // The sequence fields get fixed values, so every pass writes the same text there.
    view.sequenceSide = "EAST";
    view.sequenceMinutes = 2;
    kv::shell::ShowMoonAndSky(m.pc, view, memory);
    kv::shell::Station2View s2;
    s2.call = "QQ2XYZ";
    s2.grid = "IO91";
    s2.moon = *f.station2Moon;
    s2.station1MoonElevation = f.station1Moon.elevation;
    s2.mutualDopplerText = f.path.mutualDopplerText;
    kv::shell::ShowStation2(m.pc, s2);
    // Marking the cell data as used keeps the screen writes from being optimised away.
    benchmark::DoNotOptimize(m.pc.screen.cells.data());
  }
}
BENCHMARK(BM_RealtimePassWithStation2);

}  // namespace
