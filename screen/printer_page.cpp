/*
 * Sends printout lines to the printer with their line endings and keeps the count of lines on the
 * current page.
 */
#include "screen/printer_page.h"

#include <string>

namespace kv::screen {

bool PrintLine(platform::Printer& printer, PrinterPage& page, std::string_view line) {
  const bool formFeed = line.find('\f') != std::string_view::npos;
  if (!printer.Write(std::string(line) + (formFeed ? "\r" : "\r\n"))) return false;
  page.lineCount = formFeed ? 0 : page.lineCount + 1;
  return true;
}

}  // namespace kv::screen
