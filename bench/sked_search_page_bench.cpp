// One page of the sked search, from the start to its page prompt, as the operator sees it:
// every step's figures, window test, key look and progress box, and the 20 lines written.
#include <benchmark/benchmark.h>

#include "engine/numeric.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "skeds/sked_search.h"

namespace {

using kv::engine::DegToRad;
using kv::skeds::SearchLimits;

// QQ1EME at FN42 and QQ3MOON at PM95 of the sample directory.
kv::stations::StationFix Station(const char* call, const char* grid, long double latitude,
                                 long double westLongitude) {
  kv::stations::StationFix fix;
  fix.call = call;
  fix.grid = grid;
  fix.radians = {DegToRad(latitude), DegToRad(westLongitude)};
  return fix;
}

// Runs the search for one page from 12 December 2026, 21:20 UTC, and leaves at the prompt.
void SearchOnePage(benchmark::State& state, const SearchLimits& limits) {
  const kv::stations::StationFix station1 = Station("QQ1EME", "FN42LI", 42.35L, 71.05L);
  kv::stations::Station2Selection station2;
  station2.fix = Station("QQ3MOON", "PM95UQ", 35.68L, -139.69L);
  station2.active = station2.fromDirectory = true;
  kv::skeds::SkedSearchSetup setup;
  setup.ownCall = "QQ1EME";
  setup.defaults = limits;
  setup.displayedNow = [] { return kv::engine::UtcClock{2026, 12, 12, 6, 21, 20, 0, 0}; };
  kv::skeds::ScheduleTable table;
  kv::skeds::PrinterSwitch printer;
  kv::screen::PrinterPage page;

  kv::platform::headless::HeadlessMachine m({2026, 12, 12, 6, 16, 20, 0, 0});
  long long steps = 0;
  for (auto _ : state) {
    SearchLimits current = limits;
    m.script.Key(kv::platform::key::kEsc);
    const int presentsBefore = m.script.PresentCount();
    kv::skeds::SkedSearch(m.pc, {current, station1, station2, table, printer, page}, setup);
    steps += m.script.PresentCount() - presentsBefore;  // one look at the keyboard a step
  }
  if (m.pc.screen.Char(3, 4) == ' ') state.SkipWithError("no page of results");
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
  state.counters["per_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The limits of the sample configuration: any day, station 1 below 10 degrees, Max NR 1 dB
// and Dgrd 3 dB.
void BM_SkedSearchPageSampleLimits(benchmark::State& state) {
  SearchOnePage(state, {false, 10, 1, 3, 90});
}
BENCHMARK(BM_SkedSearchPageSampleLimits)->Unit(benchmark::kMillisecond);

// Weekends only, both stations below 20 degrees, Max NR 1 dB, Dgrd 3 dB.
void BM_SkedSearchPageWeekendTight(benchmark::State& state) {
  SearchOnePage(state, {true, 20, 1, 3, 20});
}
BENCHMARK(BM_SkedSearchPageWeekendTight)->Unit(benchmark::kMillisecond);

}  // namespace
