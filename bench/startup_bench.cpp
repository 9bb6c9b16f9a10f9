// Start-up of kvtrack to the main screen with a full 2001-record directory: configuration,
// directory index, main screen frame, one realtime pass; Alt+X then ends it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/headless_machine.h"
#include "shell/kvtrack.h"
#include "stations/station_record.h"

namespace {

std::string Configuration() {
  std::string text =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 21 0 71 3 0\r\n700\r\n20\r\nOn\r\nOn\r\n"
      "Color\r\n0\r\nAll\r\n10\r\n1\r\n3\r\n";
  for (int i = 0; i < 20; ++i) text += "\r\n";
  return text;
}

void WriteFullDirectory(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < 2001; ++i) {
    kv::stations::StationRecord record;
    record.call = "QQ" + std::to_string(i) + "EME";
    record.name = "OP";
    record.grid = "FN42";
    record.latitude = "42.50 N";
    record.longitude = "71.00 W";
    const auto bytes = kv::stations::EncodeStationRecord(kv::stations::PaddedStationRecord(record));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
}

void BM_StartupToMainScreen(benchmark::State& state) {
  const auto previous = std::filesystem::current_path();
  std::string folder = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::filesystem::current_path(folder);
  std::ofstream("KV_CFG.DAT", std::ios::binary) << Configuration();
  WriteFullDirectory("KV3_DIR.DAT");
  for (auto _ : state) {
    kv::platform::headless::HeadlessMachine m({2000, 1, 1, 6, 12, 0, 0, 0});
    m.script.ExtendedKey(45);  // Alt+X
    benchmark::DoNotOptimize(kv::shell::RunKvtrack(m.pc, {"kvtrack"}));
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupToMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
