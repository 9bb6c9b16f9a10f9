#pragma once

#include <string_view>

#include "platform/printer.h"

namespace kv::screen {

// The lines on the printer's current page, counted for every printout of the program.
struct PrinterPage {
  int lineCount = 0;
};

// Sends one line. A line holding a form feed goes with a carriage return only and starts a
// new page; any other line goes with CR LF and counts. False when the printer did not take
// it (the count is then left as it was).
bool PrintLine(platform::Printer& printer, PrinterPage& page, std::string_view line);

}  // namespace kv::screen
