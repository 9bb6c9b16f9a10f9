#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "skeds/schedule_table.h"

namespace kv::skeds {

// What a note needs of one booked schedule: its sort key (day number plus fraction of the
// day) and its texts as the table holds them.
struct BookedSked {
  engine::Real key = 0;
  std::string_view station;
  std::string_view time;
  std::string_view freq;
  std::string_view notes;
};

// The table's schedules as notes see them (the entry line is no schedule); none when no
// schedule file was loaded. The views point into the table.
std::vector<BookedSked> BookedSkeds(const ScheduleTable& table);

// Whether a schedule keyed `skedKey` belongs to the step at `instant` of `stepMinutes`:
// counted in whole minutes, it lies 0 to stepMinutes - 2 minutes after the instant (1200 to
// 1208 for a 10-minute step at 1200).
bool SkedInStep(engine::Real skedKey, engine::Real instant, int stepMinutes);

// The note for a step at `instant` of `stepMinutes`: the last schedule in the step, as
// station (padded to 11), time, a " *" for each long-sequence mark in its notes, padded to
// 18, then its frequency; at most 28 characters. Empty when none matches.
std::string ExistingSkedNote(std::span<const BookedSked> skeds, engine::Real instant,
                             int stepMinutes);

}  // namespace kv::skeds
