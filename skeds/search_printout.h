#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/real.h"
#include "platform/printer.h"
#include "screen/printer_page.h"
#include "skeds/printer_switch.h"

namespace kv::skeds {

// Who the search is for, as its printed header names them.
struct SearchHeaderNames {
  std::string ownCall;
  std::string station1Call;
  std::string station1Grid;
  std::string station2Label;  // the call from the directory, else the grid
};

// The header under which search results are printed: two empty lines, the title between
// rules of "=", an empty line, the station line and the column heads.
std::vector<std::string> SearchHeaderLines(const SearchHeaderNames& names);

// The search's share of the printer: it prints each instant once, on pages of the
// configured length, and keeps the switch's ready flag from the outcome of every write.
class SearchPrintout {
 public:
  SearchPrintout(platform::Printer& printer, screen::PrinterPage& page,
                 PrinterSwitch& printerSwitch, int pageLength)
      : printer_(printer), page_(page), switch_(printerSwitch), pageLength_(pageLength) {}

  // A new printout: a form feed first when the page holds more than the page length less
  // 10 lines, then the header; every instant may be printed again under it.
  void Start(const std::vector<std::string>& header);

  // Prints a result or an empty line of the search instant `instant` when the switch is on
  // and the instant lies after the last one printed; a full page gets a form feed and the
  // header first.
  void Line(engine::Real instant, std::string_view line, const std::vector<std::string>& header);

 private:
  void Header(const std::vector<std::string>& header);
  bool Send(std::string_view line);

  platform::Printer& printer_;
  screen::PrinterPage& page_;
  PrinterSwitch& switch_;
  int pageLength_;
  engine::Real lastPrinted_ = 0;
};

}  // namespace kv::skeds
