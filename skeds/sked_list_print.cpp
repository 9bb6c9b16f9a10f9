/*
 * Builds the printout as text lines in fixed columns for the chosen view, and PrintLines sends
 * them one by one.
 */
#include "skeds/sked_list_print.h"

#include "screen/text_helpers.h"

namespace kv::skeds {

namespace {

constexpr std::size_t kLineWidth = 80;

std::string EntryLine(const SkedRecord& sked, bool summaryView) {
  using screen::PadRight;
  // The padded widths add up to 34, so for fields within their widths the last column starts at
  // 35, under the Notes or summary head.
  std::string line = PadRight(sked.station, 11) + PadRight(sked.mo, 3) + PadRight(sked.day, 4) +
                     PadRight(sked.time, 5) + PadRight(sked.freq, 5) + PadRight(sked.pa, 3) +
                     PadRight(sked.pb, 3);
  // In summary view the summary is padded to 30 and followed by the degradation.
  line += summaryView ? PadRight(sked.summary, 30) + sked.dgrd : sked.notes;
  // Each line is cut to 80 characters.
  return line.substr(0, kLineWidth);
}

}  // namespace

std::vector<std::string> SkedListLines(const ScheduleTable& table, std::string_view ownCall,
                                       bool summaryView) {
  std::vector<std::string> lines{
      std::string(ownCall) + " SCHEDULE LIST       KV ver " + std::string(kProgramVersion), ""};
  if (summaryView) {
    lines.emplace_back("Station    Mo Day Time Freq Pa Pb A AZ/EL  B AZ/EL  Pol Max NR  Dgrd");
    lines.emplace_back("---------- -- --- ---- ---- -- -- -------  -------  --- ------  ----");
  } else {
    lines.emplace_back("Station    Mo Day Time Freq Pa Pb Notes");
    lines.emplace_back("---------- -- --- ---- ---- -- -- ------------------------------");
  }
  for (const SkedRecord& sked : table.entries) lines.push_back(EntryLine(sked, summaryView));
  return lines;
}

bool PrintLines(platform::Printer& printer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // Lines written before a failure stay written.
    if (!printer.Write(line + "\r\n")) return false;
  }
  return true;
}

}  // namespace kv::skeds
