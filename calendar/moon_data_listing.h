#pragma once

#include <string>
#include <vector>

#include "calendar/calendar_month.h"
#include "platform/printer.h"
#include "screen/printer_page.h"

namespace kv::calendar {

// The "MOON DATA" listing of a calculated month: the heading lines, then one line per day.
std::vector<std::string> MoonDataListing(const CalendarMonth& month);

// Prints the listing and ends it with a carriage return and a form feed. False as soon as
// the printer does not take a line (the listing stops there).
bool PrintMoonDataListing(platform::Printer& printer, screen::PrinterPage& page,
                          const CalendarMonth& month);

}  // namespace kv::calendar
