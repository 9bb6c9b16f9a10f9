#pragma once

#include <vector>

#include "engine/real.h"
#include "skeds/schedule_table.h"

namespace kv::skeds {

// Two schedules closer than this (25 minutes, in days) conflict.
inline constexpr engine::Real kSkedConflictDays = 0.0173611;
// Keys from here on belong to entries without a time: they never conflict.
inline constexpr engine::Real kConflictKeyLimit = 1000000;

// The first entries (0-based) of the conflicting pairs of neighbours in table order:
// entry i and i + 1 conflict when the key of i + 1 is below the key of i plus 25 minutes
// and entry i has a time.
std::vector<int> FindSkedConflicts(const ScheduleTable& table);

}  // namespace kv::skeds
