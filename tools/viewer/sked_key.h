#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "tools/viewer/viewer_sked.h"

namespace kv::viewer {

// The time order of a date: the day count (products in 32-bit integers) plus the day's
// fraction for the hours and minutes of HHMM.
engine::Real DateKey(int year, int month, int day, std::string_view hhmm);

// A sked's key in this program's year rule: the computer's current year, the next one for
// a sked in January or February when the current month is later than October.
engine::Real SkedKey(const ViewerSked& sked, int currentYear, int currentMonth);

// Sorts ascending by key as a selection sort does: for each place the smallest key from
// there on (the first of equal keys) is exchanged into it. `filled` hears of each place
// as it is filled (1-based).
void SelectionSort(std::vector<ViewerSked>& skeds,
                   const std::function<void(std::size_t filled)>& filled = {});

}  // namespace kv::viewer
