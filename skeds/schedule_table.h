#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "skeds/sked_record.h"

namespace kv::skeds {

// The table holds at most this many schedules, plus the entry line.
inline constexpr int kMaxSkeds = 99;

// The schedules in memory for the whole run. `entries` holds the schedules in table
// order and then the entry line, the blank entry on which the editor adds a schedule: it
// is always there and always last, so the count of entries in use is never below 1.
struct ScheduleTable {
  std::vector<SkedRecord> entries{SkedRecord{}};
  // Lines of the file beyond the 99th: not loaded, but written back after the schedules
  // on every save, so that nothing of the file is lost.
  std::vector<std::string> unloadedLines;
  bool noScheduleFile = false;  // the file could not be read at start-up
  bool summariesStale = false;  // a field changed since the summaries were computed

  // Entries in use, the entry line included.
  int Count() const { return static_cast<int>(entries.size()); }
  int SkedCount() const { return Count() - 1; }
  bool Full() const { return SkedCount() >= kMaxSkeds; }
  SkedRecord& EntryLine() { return entries.back(); }
  const SkedRecord& EntryLine() const { return entries.back(); }
  bool IsEntryLine(int index) const { return index == Count() - 1; }
};

// The number a typed Mo, Day or Time text stands for: blanks in front, an optional sign
// and digits; any other text counts as 0.
int SkedNumber(std::string_view text);

// The key of one schedule: the day number of its date plus the fraction of the day of its
// time; kBlankSkedKey without a time. The year is `year`, except that in November and
// December a schedule for January or February lies in the next year, and in January and
// February one for November or December in the last.
engine::Real SkedKey(const SkedRecord& sked, int year, int month);

// Keys every schedule for the given current year and month. The entry line is not a
// schedule until it is added: it keeps the blank key, so a time typed on it neither
// moves it into the list nor pushes a schedule onto the entry line's place.
void ComputeSkedKeys(ScheduleTable& table, int year, int month);

// Selection sort by key, ascending: for each place the first of the smallest keys that
// follow is exchanged into it. The entry line stays last.
void SortSchedules(ScheduleTable& table);

// Makes the entry line a schedule and opens a new blank entry line after it; false, and
// nothing changed, when the table already holds 99 schedules. The caller keys the table
// afterwards.
bool AddEntryLine(ScheduleTable& table);

// Removes schedule `index` (0-based; the entry line cannot be removed).
void DeleteSked(ScheduleTable& table, int index);

}  // namespace kv::skeds
