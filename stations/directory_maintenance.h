#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/machine.h"
#include "screen/help_topics.h"
#include "stations/dialog_settings.h"
#include "stations/directory.h"

namespace kv::stations {

inline constexpr std::string_view kMaintenanceHelpTopic = screen::topic::kDirectoryMaintenance;

// Utilities item 2: the form that adds, changes, renames and deletes directory entries,
// one call at a time, until Esc. Every confirmed change is stamped with the computer's
// date; a change the file will not take is reported and changes nothing.
void MaintainDirectory(platform::Machine& pc, StationDirectory& directory,
                       const DialogSettings& settings);

// The Last revision stamp for a date: YYMMDD with the year's last two digits, so that
// 5 January 2000 is 105.
std::int32_t RevisionStamp(const platform::DateTime& date);

}  // namespace kv::stations
