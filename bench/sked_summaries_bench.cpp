// Loading a schedule file of 99 skeds and computing their summaries against a full
// 2001-record directory, as start-up does (and the editor's Moon data view).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/station_folder.h"
#include "engine/numeric.h"
#include "platform/headless/headless_machine.h"
#include "skeds/schedule_file.h"
#include "skeds/sked_summaries.h"
#include "stations/directory.h"

namespace {

// 99 skeds through December, with stations from all over the directory.
void WriteScheduleFile() {
  std::ofstream out("QQ1EME.SKD", std::ios::binary);
  for (int i = 0; i < 99; ++i) {
    const int day = 1 + i % 28;
    const int hour = i % 24;
    out << "QQ1EME,QQ" << (i * 20) << "EME,12," << (day < 10 ? "0" : "") << day << ","
        << (hour < 10 ? "0" : "") << hour << "30,144,,,NOTES " << i << ",\r\n";
  }
}

void BM_LoadAndSummariseSkeds(benchmark::State& state) {
  kv::bench::StationFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  kv::bench::WriteFullDirectory();
  WriteScheduleFile();

  kv::platform::headless::HeadlessMachine m({2026, 12, 12, 6, 20, 0, 0, 0});
  const kv::screen::MorseTiming morse = kv::screen::SetMorseTiming(700, 20);
  kv::stations::DirectoryIndex index;
  kv::stations::LoadDirectoryIndex(m.pc, morse, index);
  const kv::skeds::SkedSummaryInputs inputs{
      &index, {kv::engine::DegToRad(42), kv::engine::DegToRad(71)}, 144, morse};
  kv::skeds::ScheduleTable table;
  for (auto _ : state) {
    kv::skeds::LoadSchedules(m.pc, table, "QQ1EME", {true, morse});
    kv::skeds::ComputeSkedKeys(table, 2026, 12);
    kv::skeds::ComputeSkedSummaries(m.pc, table, inputs);
    benchmark::DoNotOptimize(table);
  }
  if (table.SkedCount() != 99 || table.entries[98].summary.empty()) {
    state.SkipWithError("the schedules were not summarised");
  }
}
BENCHMARK(BM_LoadAndSummariseSkeds)->Unit(benchmark::kMillisecond);

}  // namespace
