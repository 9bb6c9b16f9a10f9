// The graphics tracking mode in the terminal: bytes sent in Unicode symbols at 80x25 while
// tracking (budget: under 2 kB a second on average), and F7 to the whole map on screen
// (budget: under 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/numeric.h"
#include "engine/utc_clock.h"
#include "platform/headless/headless_machine.h"
#include "platform/terminal/graphics_renderer.h"
#include "shell/graphics_console.h"
#include "shell/main_screen.h"
#include "shell/realtime_loop.h"
#include "shell/system_clock_reading.h"

namespace {

namespace fs = std::filesystem;
using kv::engine::DegToRad;

// A station folder with the map, as the program runs in one.
struct StationFolder {
  StationFolder() {
    path = fs::temp_directory_path() / ("kv_graphics_bench_" + std::to_string(::getpid()));
    fs::create_directories(path);
    fs::copy_file(fs::path(KV_SOURCE_DIR) / "data/demo/KV_MAP.DAT", path / "KV_MAP.DAT",
                  fs::copy_options::overwrite_existing);
    previous = fs::current_path();
    fs::current_path(path);
  }
  ~StationFolder() {
    fs::current_path(previous);
    fs::remove_all(path);
  }
  fs::path path, previous;
};

void StartSession(kv::platform::headless::HeadlessMachine& m, kv::shell::Session& session) {
  m.clock.Set({2000, 1, 1, 6, 12, 0, 3, 0});
  std::string cfg =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 0 0 71 0 0\r\n700\r\n20\r\nOn\r\n"
      "On\r\nColor\r\n0\r\nAll\r\n10\r\n1\r\n3\r\n";
  for (int i = 0; i < 20; ++i) cfg += "\r\n";
  session.config = kv::shell::ParseConfiguration(cfg);
  session.station1.call = "QQ1EME";
  session.station1.grid = "FN42";
  session.station1.radians = {DegToRad(42.0L), DegToRad(71.0L)};
  session.station2.active = true;
  session.station2.fix.call = "Grid:";
  session.station2.fix.grid = "JO62";
  session.station2.fix.radians = {DegToRad(52.5L), DegToRad(-13.0L)};
  session.morse = kv::screen::SetMorseTiming(700, 20);
  kv::shell::DrawMainScreen(m.pc, session.station1.call, session.station1.grid);
  kv::engine::InitUtcOffset(kv::shell::SystemNow(m.pc), 0, session.clockOffset);
}

// Ten minutes of tracking, one pass a second; the bytes after the first picture.
void BM_SymbolBytesPerSecondWhileTracking(benchmark::State& state) {
  StationFolder folder;
  constexpr int kSeconds = 600;
  double bytesPerSecond = 0;
  for (auto _ : state) {
    kv::platform::headless::HeadlessMachine m;
    kv::shell::Session session;
    StartSession(m, session);
    kv::platform::GraphicsRenderer renderer({}, nullptr);
    kv::shell::EnterGraphics(m.pc, session);
    kv::shell::RealtimePass(m.pc, session);
    renderer.Render(m.pc.graphics);
    std::size_t bytes = 0;
    for (int s = 0; s < kSeconds; ++s) {
      m.clock.Advance(1000);
      kv::shell::RealtimePass(m.pc, session);
      bytes += renderer.Render(m.pc.graphics).size();
    }
    bytesPerSecond = static_cast<double>(bytes) / kSeconds;
  }
  state.counters["bytes_per_s"] = bytesPerSecond;
}
BENCHMARK(BM_SymbolBytesPerSecondWhileTracking)->Unit(benchmark::kMillisecond)->Iterations(1);

// F7: the map, curves and panels drawn and the first picture in symbols.
void BM_F7ToTheWholeMap(benchmark::State& state) {
  StationFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    kv::platform::headless::HeadlessMachine m;
    kv::shell::Session session;
    StartSession(m, session);
    kv::platform::GraphicsRenderer renderer({}, nullptr);
    state.ResumeTiming();
    kv::shell::EnterGraphics(m.pc, session);
    kv::shell::RealtimePass(m.pc, session);
    benchmark::DoNotOptimize(renderer.Render(m.pc.graphics));
  }
}
BENCHMARK(BM_F7ToTheWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
