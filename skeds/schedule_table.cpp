/*
 * Keys, sorts, adds and removes schedules in the in-memory table. A key turns a schedule's Mo, Day
 * and Time texts into a day number plus a day fraction, with the year chosen around the turn of
 * the year. Sorting and the entry-line functions keep the blank entry line last.
 */
#include "skeds/schedule_table.h"

#include <charconv>
#include <utility>

#include "engine/day_count.h"

namespace kv::skeds {

int SkedNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text or an out-of-range value makes the whole field 0: "12a" gives 0, while " +7"
  // gives 7.
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

engine::Real SkedKey(const SkedRecord& sked, int year, int month) {
  if (sked.time.empty()) return kBlankSkedKey;
  const int m = SkedNumber(sked.mo);
  const int d = SkedNumber(sked.day);
  const std::string_view time = sked.time;
  const int hours = SkedNumber(time.substr(0, 2));
  // Time is read as HHMM: "0930" gives 9 and 30. A time of two characters or fewer has no minutes,
  // so "9" gives hour 9 and minute 0.
  const int minutes = time.size() > 2 ? SkedNumber(time.substr(2, 2)) : 0;
  int y = year;
  // For example, in month 12 of year Y, a schedule for month 2 is keyed in year Y + 1.
  if ((month == 11 || month == 12) && m < 3) y = year + 1;
  if ((month == 1 || month == 2) && m > 10) y = year - 1;
  return engine::DayNumber(y, m, d) + engine::DayFraction(hours, minutes, 0);
}

void ComputeSkedKeys(ScheduleTable& table, int year, int month) {
  for (int i = 0; i < table.SkedCount(); ++i) {
    table.entries[i].key = SkedKey(table.entries[i], year, month);
  }
  table.EntryLine().key = kBlankSkedKey;
}

void SortSchedules(ScheduleTable& table) {
  // The entry line, keyed blank, would stay last anyway; it is left out of the sort.
  std::vector<SkedRecord>& e = table.entries;
  const std::size_t skeds = e.size() - 1;
  for (std::size_t i = 0; i < skeds; ++i) {
    std::size_t smallest = i;
    for (std::size_t j = i + 1; j < skeds; ++j) {
      if (e[j].key < e[smallest].key) smallest = j;
    }
    if (smallest != i) std::swap(e[i], e[smallest]);
  }
}

bool AddEntryLine(ScheduleTable& table) {
  if (table.Full()) return false;
  table.entries.emplace_back();
  return true;
}

void DeleteSked(ScheduleTable& table, int index) {
  if (index < 0 || index >= table.SkedCount()) return;
  table.entries.erase(table.entries.begin() + index);
}

}  // namespace kv::skeds
