#pragma once

#include <span>

#include "calendar/calendar_settings.h"
#include "platform/machine.h"
#include "screen/printer_page.h"
#include "skeds/existing_sked_note.h"
#include "stations/directory.h"
#include "stations/station_fix.h"

namespace kv::calendar {

// The schedules the printout notes on its lines (none when no schedule file was loaded).
using PrintoutSchedules = std::span<const skeds::BookedSked>;

// Utilities item 8: the parameter panel and its keys; Enter prints, Esc returns. L chooses
// a station 1 for the printouts only: `station1` is put back on the way out. The caller
// redraws its own screen afterwards.
void MoonPrintouts(platform::Machine& pc, const CalendarSettings& settings,
                   stations::StationFix& station1, const stations::StationFix& defaultStation1,
                   stations::StationDirectory& directory, screen::PrinterPage& printerPage,
                   PrintoutSchedules schedules);

}  // namespace kv::calendar
