#include <benchmark/benchmark.h>

#include "calendar/calendar_month.h"
#include "calendar/moon_data_listing.h"
#include "calendar/moon_day.h"
#include "engine/numeric.h"
#include "platform/headless/memory_printer.h"

namespace kv::calendar {
namespace {

// One month of the calendar: 31 days at 12:00 UTC with the days before and after.
void BM_CalendarMonth(benchmark::State& state) {
  CalendarMonth month;
  for (auto _ : state) {
    CalculateMonth(month, 2026, 3, 144);
    benchmark::DoNotOptimize(month);
  }
}
BENCHMARK(BM_CalendarMonth)->Unit(benchmark::kMicrosecond);

// Y: the twelve months of the menu calculated and their listings printed.
void BM_YearOfListings(benchmark::State& state) {
  CalendarMonth month;
  for (auto _ : state) {
    platform::headless::MemoryPrinter printer;
    screen::PrinterPage page;
    for (int m = 3; m <= 14; ++m) {
      CalculateMonth(month, m > 12 ? 2027 : 2026, m > 12 ? m - 12 : m, 144);
      PrintMoonDataListing(printer, page, month);
    }
    benchmark::DoNotOptimize(printer.output);
  }
}
BENCHMARK(BM_YearOfListings)->Unit(benchmark::kMillisecond);

// One day detail's rise and set search (with the 0000Z and 2400Z values).
void BM_DayRiseSet(benchmark::State& state) {
  const engine::StationPosition station{engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeMoonDay(2026, 3, 9, station, 144));
  }
}
BENCHMARK(BM_DayRiseSet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv::calendar
