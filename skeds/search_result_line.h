#pragma once

#include <string>
#include <string_view>

#include "engine/utc_clock.h"
#include "skeds/search_step.h"

namespace kv::skeds {

// A result line's note: the first characters of the schedule note.
inline constexpr std::size_t kResultNoteLength = 17;
// Where a result line's note starts (1-based), unless "NM" stands there.
inline constexpr std::size_t kResultNoteColumn = 59;

// The result line for a time in the window, without its note: weekday, month, day, time,
// Max NR with its last digit in column 26, Dgrd with its last digit in column 35, both
// stations' Moon azimuth and elevation in whole degrees, and "NM" at column 59 at new Moon.
// Empty on a band without a degradation (neither 144 nor 432 MHz).
std::string ResultLineFigures(const engine::UtcClock& time, const SearchStep& step);

// The figures followed by the first 17 characters of the schedule note.
std::string ResultLine(std::string_view figures, std::string_view note);

}  // namespace kv::skeds
