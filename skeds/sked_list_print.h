#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"
#include "skeds/schedule_table.h"

namespace kv::skeds {

inline constexpr std::string_view kProgramVersion = "3.06";

// The printed schedule list, line by line without line ends: the title, an empty line,
// the column heads of the view, then every entry (the entry line too) cut to 80.
std::vector<std::string> SkedListLines(const ScheduleTable& table, std::string_view ownCall,
                                       bool summaryView);

// Sends the lines with CR LF each and stops at the first that cannot be written;
// false then.
bool PrintLines(platform::Printer& printer, const std::vector<std::string>& lines);

}  // namespace kv::skeds
