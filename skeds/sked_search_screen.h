#pragma once

#include <string>
#include <string_view>

#include "engine/utc_clock.h"
#include "platform/machine.h"
#include "skeds/search_limits.h"

namespace kv::skeds {

// Rows of a page of results (rows 4-23 of the screen).
inline constexpr int kResultRows = 20;
// Screen columns of a result row: where its line and its notes start.
inline constexpr int kResultFirstColumn = 3;
inline constexpr int kResultNotesColumn = 61;

// The stations in the search screen's second row.
struct SearchTitle {
  std::string station1Grid;
  std::string station2Grid;
  std::string station2Call;  // empty unless station 2 came from the directory
};

// The search screen: white on black inside a grey border (rows 1-3, 24-25, columns 1 and
// 80), the title, both grids, the column heads and "End(REALTIME track)".
void DrawSkedSearchScreen(platform::Machine& pc, const SearchTitle& title);

// Row 24: the limits with their key letters.
void DrawSearchLimitsLine(platform::Machine& pc, const SearchLimits& limits);

// The box in the top left corner while the search steps: the direction and the date.
void ShowSearchProgress(platform::Machine& pc, bool forward, const engine::UtcClock& time);
void ClearSearchProgress(platform::Machine& pc);

// The keys of a full page on row 25, with "AUTOSKED is ACTIVE" on row 1 when a line can
// be booked; cleared again when the page ends.
void ShowPagePrompt(platform::Machine& pc, bool autosked);
void ClearPagePrompt(platform::Machine& pc);

// A result or empty line on result row 1-20, yellow on black.
void WriteResultRow(platform::Machine& pc, int row, std::string_view line);
void ClearResultRows(platform::Machine& pc);

// Result rows as the screen shows them: a line stands there (its first column is not
// blank) with nothing in the notes column, so a schedule can still be booked on it.
bool BookableResultRow(const platform::Machine& pc, int row);

// The AUTOSKED marker: columns 76-78 of a result row in white on red, or back in yellow.
void ShowMarker(platform::Machine& pc, int row, bool shown);
// Text written into a result row at a screen column, in the marker's or the rows' colour.
void WriteIntoResultRow(platform::Machine& pc, int row, int column, std::string_view text,
                        bool marked);

// Screen row of a result row.
int ResultScreenRow(int row);

}  // namespace kv::skeds
