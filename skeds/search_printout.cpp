/*
 * Builds the printed header of a sked search and sends search lines to the printer page by page.
 * Start and Line each decide from the page's line count whether a form feed comes first. Header
 * resets the last printed instant, so results may repeat under a new header. Every write goes
 * through Send, which stores its outcome in the switch's ready flag, and a write that fails stops
 * the rest of that header or line.
 */
#include "skeds/search_printout.h"

#include "screen/text_helpers.h"
#include "skeds/sked_list_print.h"

namespace kv::skeds {

namespace {

constexpr std::size_t kRuleLength = 74;
constexpr std::size_t kStationLineIndent = 41;
constexpr std::size_t kStation2Column = 50;
// A new printout goes on the same page only with this many lines left on it.
constexpr int kHeaderRoom = 10;

}  // namespace

std::vector<std::string> SearchHeaderLines(const SearchHeaderNames& names) {
  // When station 1 is the own call, the title names that call. Otherwise it names station 1's
  // grid, with an extra space after KELVORA.
  const bool ownStation = names.station1Call == names.ownCall;
  const std::string title =
      std::string(ownStation ? "KELVORA ver " : "KELVORA  ver ") + std::string(kProgramVersion) +
      " SKED SEARCH:  " + (ownStation ? names.station1Call : names.station1Grid) + " to " +
      names.station2Label;
  const std::string stationLine =
      screen::PadRight(
          std::string(kStationLineIndent, ' ') + (ownStation ? names.ownCall : names.station1Grid),
          kStation2Column) +
      names.station2Label;
  const std::string rule(kRuleLength, '=');
  return {"",
          "",
          rule,
          title,
          rule,
          "",
          stationLine,
          "WkDy  Mo   Day  Time   Max NR   DGRD     AZ  EL   AZ  EL  NOTES",
          "----  --   ---  ----   ------   ------   ------   ------  ----------------"};
}

bool SearchPrintout::Send(std::string_view line) {
  switch_.ready = screen::PrintLine(printer_, page_, line);
  return switch_.ready;
}

void SearchPrintout::Header(const std::vector<std::string>& header) {
  lastPrinted_ = 0;
  for (const std::string& line : header) {
    if (!Send(line)) return;
  }
}

void SearchPrintout::Start(const std::vector<std::string>& header) {
  // Worked: with a page length of 66, a page already holding 57 lines or more (more than 66 - 10 =
  // 56) gets a form feed first.
  if (page_.lineCount > pageLength_ - kHeaderRoom && !Send("\f")) return;
  Header(header);
}

void SearchPrintout::Line(engine::Real instant, std::string_view line,
                          const std::vector<std::string>& header) {
  // Lines at or before the last printed instant are dropped, so each instant prints only once
  // under a header.
  if (!switch_.on || instant <= lastPrinted_) return;
  // Fullness is checked before the line is sent, so the header goes at the top of the new page
  // ahead of the line.
  if (page_.lineCount >= pageLength_) {
    if (!Send("\f")) return;
    Header(header);
  }
  // This is set before Send, so an instant whose write fails still counts as printed.
  lastPrinted_ = instant;
  Send(line);
}

}  // namespace kv::skeds
