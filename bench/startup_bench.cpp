// Start-up of kvtrack to the main screen with a full 2001-record directory: configuration,
// directory index, main screen frame, one realtime pass; Alt+X then ends it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/station_folder.h"
#include "platform/headless/headless_machine.h"
#include "shell/kvtrack.h"

namespace {

std::string Configuration() {
  std::string text =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 21 0 71 3 0\r\n700\r\n20\r\nOn\r\nOn\r\n"
      "Color\r\n0\r\nAll\r\n10\r\n1\r\n3\r\n";
  for (int i = 0; i < 20; ++i) text += "\r\n";
  return text;
}

void BM_StartupToMainScreen(benchmark::State& state) {
  kv::bench::StationFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::ofstream("KV_CFG.DAT", std::ios::binary) << Configuration();
  kv::bench::WriteFullDirectory();
  for (auto _ : state) {
    kv::platform::headless::HeadlessMachine m({2000, 1, 1, 6, 12, 0, 0, 0});
    m.script.ExtendedKey(45);  // Alt+X
    benchmark::DoNotOptimize(kv::shell::RunKvtrack(m.pc, {"kvtrack"}));
  }
}
BENCHMARK(BM_StartupToMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
