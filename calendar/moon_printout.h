#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/printout_parameters.h"
#include "engine/station_position.h"
#include "engine/utc_clock.h"
#include "platform/printer.h"
#include "screen/printer_page.h"
#include "skeds/existing_sked_note.h"

namespace kv::calendar {

// Everything one printout needs.
struct PrintoutRequest {
  engine::UtcClock start;  // minute 0
  PrintoutEnd end;
  int incrementMinutes = kStartIncrement;
  engine::StationPosition station1;
  int bandMhz = 144;
  std::string_view ownGrid;  // the configured one, named in the header
  int pageLength = 60;
  std::span<const skeds::BookedSked> skeds;
};

// Prints the Moon's figures at every step of the period while the Moon is above station 1's
// horizon, with page control, and a form feed at the end. `lineStatus` hears after every
// printed line whether the printer took it. False when the printer stopped taking lines:
// the printout ends there.
bool PrintMoonPrintout(platform::Printer& printer, screen::PrinterPage& page,
                       const PrintoutRequest& request,
                       const std::function<void(bool ready)>& lineStatus = {});

}  // namespace kv::calendar
