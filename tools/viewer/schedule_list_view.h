#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/real.h"
#include "platform/machine.h"
#include "tools/viewer/viewer_sked.h"

namespace kv::viewer {

// Skeds shown at once, on rows 2 to 24.
inline constexpr std::size_t kListLines = 23;

// The key of "now" from the program's arguments (month, day and HHMM as two, two and four
// digits) in the computer's current year; nothing unless there are exactly those three.
std::optional<engine::Real> NowKeyFromArguments(const std::vector<std::string>& args,
                                                int currentYear);

// The first sked shown: the first one (in list order) that has not started more than ten
// minutes before now, scrolled no further than the last sked on the bottom line; the top
// of the list without a now or such a sked.
std::size_t OpeningTop(const std::vector<ViewerSked>& skeds, std::optional<engine::Real> nowKey,
                       int currentYear, int currentMonth);

// The list, one sked a line with the worked marks in red, opened at OpeningTop; Up, Down,
// PgUp and PgDn scroll when there are more than 23 skeds (a tone past either end), Esc
// ends.
void ViewSchedules(platform::Machine& pc, const std::vector<ViewerSked>& skeds,
                   std::optional<engine::Real> nowKey);

}  // namespace kv::viewer
