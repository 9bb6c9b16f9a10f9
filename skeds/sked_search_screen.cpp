/*
 * Draws and updates the sked search's text screen by writing straight to screen columns and rows,
 * with colours built from the console. Result rows 1-20 map to screen rows 4-23 through
 * ResultScreenRow, which every result-row function here uses. BookableResultRow reads characters
 * back off the screen rather than from any stored state. It therefore depends on WriteResultRow
 * blanking each row and on notes being written from kResultNotesColumn. DrawSkedSearchScreen lays
 * down the whole frame; the limits line, the progress box and the page prompt then overwrite parts
 * of its border rows.
 */
#include "skeds/sked_search_screen.h"

#include <cstdint>

#include "engine/real_to_text.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/text_helpers.h"
#include "skeds/sked_list_print.h"

namespace kv::skeds {

namespace {

using platform::kScreenColumns;
using platform::kScreenRows;
using screen::WriteAt;
using screen::WriteCharsAt;

constexpr int kFirstResultScreenRow = 4;
constexpr int kResultLastColumn = 78;
// 78 - 3 + 1 = 76 columns, so a result line runs from column 3 to column 78 and never reaches the
// border in column 80.
constexpr int kResultWidth = kResultLastColumn - kResultFirstColumn + 1;
// The marker covers columns 76-78, the last three columns of a result row.
constexpr int kMarkerColumn = 76;
constexpr int kMarkerWidth = 3;
constexpr int kLimitsRow = 24;
constexpr int kKeysRow = 25;
constexpr int kPromptColumn = 25;
constexpr int kProgressWidth = 21;
constexpr int kIndicatorColumn = 2;
constexpr int kIndicatorWidth = 29;
constexpr int kTitleColumn = 25;
constexpr int kStation1GridCentre = 47;
constexpr int kStation2GridCentre = 56;
constexpr char kDegreeSign = '\xF8';
constexpr char kVerticalBar = '\xB3';

std::uint8_t Attr(platform::Machine& pc, int background, int foreground, bool reverse) {
  return screen::ColorAttr(pc.console, background, foreground, reverse);
}
std::uint8_t BorderAttr(platform::Machine& pc) {
  return Attr(pc, screen::kLightGray, screen::kBlue, true);
}
std::uint8_t KeyAttr(platform::Machine& pc) {
  return Attr(pc, screen::kLightGray, screen::kRed, true);
}
std::uint8_t ResultAttr(platform::Machine& pc) {
  return Attr(pc, screen::kBlack, screen::kYellow, false);
}
std::uint8_t MarkerAttr(platform::Machine& pc) {
  return Attr(pc, screen::kRed, screen::kWhite, true);
}

// A key letter in the key colour and its text after it; returns the column after both.
int WriteKeyed(platform::Machine& pc, int column, int row, std::string_view key,
               std::string_view text) {
  WriteAt(pc, column, row, key, KeyAttr(pc));
  WriteAt(pc, column + static_cast<int>(key.size()), row, text, BorderAttr(pc));
  // For example, key "W" at column 3 with text "eekends" returns 3 + 1 + 7 = 11.
  return column + static_cast<int>(key.size() + text.size());
}

void WriteCentred(platform::Machine& pc, int centre, int row, std::string_view text,
                  std::uint8_t attr) {
  // Integer halving: a five-character text at centre 47 starts at 45 and spans 45-49, while a
  // six-character text starts at 44.
  WriteAt(pc, centre - static_cast<int>(text.size()) / 2, row, text, attr);
}

void DrawTitleRow(platform::Machine& pc) {
  WriteAt(pc, kTitleColumn, 1, "KELVORA  ver  " + std::string(kProgramVersion) + "  SKED SEARCH",
          BorderAttr(pc));
}

void FillBorderRow(platform::Machine& pc, int row) {
  WriteCharsAt(pc, 1, row, kScreenColumns, ' ', BorderAttr(pc));
}

std::string Limit(engine::Real value, int decimals) {
  return engine::RealToText(value, 0, decimals);
}

}  // namespace

int ResultScreenRow(int row) {
  return kFirstResultScreenRow + row - 1;
}

void DrawSkedSearchScreen(platform::Machine& pc, const SearchTitle& title) {
  pc.console.Window(1, 1, kScreenColumns, kScreenRows);
  const std::uint8_t inside = Attr(pc, screen::kBlack, screen::kWhite, false);
  const std::uint8_t border = BorderAttr(pc);
  // The whole screen is painted in the inside colour first; the border rows and the side columns 1
  // and 80 of rows 4-23 are painted over it.
  for (int row = 1; row <= kScreenRows; ++row)
    WriteCharsAt(pc, 1, row, kScreenColumns, ' ', inside);
  for (const int row : {1, 2, 3, kLimitsRow, kKeysRow}) FillBorderRow(pc, row);
  for (int row = kFirstResultScreenRow; row < kLimitsRow; ++row) {
    WriteCharsAt(pc, 1, row, 1, ' ', border);
    WriteCharsAt(pc, kScreenColumns, row, 1, ' ', border);
  }
  DrawTitleRow(pc);
  const std::uint8_t grids = Attr(pc, screen::kLightGray, screen::kBrown, true);
  WriteCentred(pc, kStation1GridCentre, 2, title.station1Grid, grids);
  std::string station2 = title.station2Grid;
  // The start is taken from the grid alone, before the call is appended, so the grid stays centred
  // on column 56 and the call runs on to the right.
  const int station2Start = kStation2GridCentre - static_cast<int>(station2.size()) / 2;
  if (!title.station2Call.empty()) station2 += " (" + title.station2Call + ")";
  WriteAt(pc, station2Start, 2, station2, grids);
  std::string heads;
  for (std::string_view head :
       {"WkDy", " Mo ", "Day ", " Time ", " Max NR ", "  Dgrd  ", " AZ  EL ", " AZ EL "}) {
    heads += kVerticalBar;
    heads += head;
  }
  heads += kVerticalBar;
  WriteAt(pc, 2, 3, heads, border);
  WriteKeyed(pc, 3, kKeysRow, "End", "(REALTIME track)");
}

void DrawSearchLimitsLine(platform::Machine& pc, const SearchLimits& limits) {
  FillBorderRow(pc, kLimitsRow);
  const int row = kLimitsRow;
  // The key letter and its text make one word: "W" + "eekends" or "W" + "hole Wk".
  WriteKeyed(pc, 3, row, "W", limits.weekendsOnly ? "eekends" : "hole Wk");
  WriteAt(pc, 12, row, "\x11Srch Specs\x10", BorderAttr(pc));
  // A width of 0 and one decimal are passed to RealToText; the elevation limits below use no
  // decimals.
  WriteKeyed(pc, 26, row, "N", "R<" + Limit(limits.maxNr, 1));
  WriteKeyed(pc, 34, row, "D", "grd<" + Limit(limits.dgrd, 1));
  WriteKeyed(pc, 44, row, "1", "el<" + Limit(limits.station1Elevation, 0) + kDegreeSign + " ");
  WriteKeyed(pc, 53, row, "2", "el<" + Limit(limits.station2Elevation, 0) + kDegreeSign + " ");
  WriteKeyed(pc, 64, row, "U", "se Defaults");
}

void ShowSearchProgress(platform::Machine& pc, bool forward, const engine::UtcClock& time) {
  const std::uint8_t attr = Attr(pc, screen::kMagenta, screen::kWhite, true);
  const auto twoDigits = [](int value) { return screen::ZeroPad(screen::IntToText(value), 2); };
  // Both direction texts are the same length, and each line is padded to 21 columns, so a shorter
  // text fully covers what the previous step wrote.
  WriteAt(pc, 1, 1,
          screen::PadRight(std::string(" Searching ") + (forward ? "Forward  " : "Backward "),
                           kProgressWidth),
          attr);
  WriteAt(pc, 1, 2,
          screen::PadRight(" At: " + twoDigits(time.month) + "   " + twoDigits(time.day),
                           kProgressWidth),
          attr);
}

void ClearSearchProgress(platform::Machine& pc) {
  // Both rows are repainted in the border colour, which the border rows had before the box was
  // shown.
  WriteCharsAt(pc, 1, 1, kProgressWidth, ' ', BorderAttr(pc));
  WriteCharsAt(pc, 1, 2, kProgressWidth, ' ', BorderAttr(pc));
}

void ShowPagePrompt(platform::Machine& pc, bool autosked) {
  // The key text is empty, so the returned column is 25 + 18 = 43, where the description starts.
  const int column = WriteKeyed(pc, kPromptColumn, kKeysRow, "PgDn   PgUp   Home", "");
  WriteAt(pc, column, kKeysRow, "(Redo from start date)", BorderAttr(pc));
  WriteKeyed(pc, 71, kKeysRow, "E", "ditor");
  if (!autosked) return;
  const std::string text = "AUTOSKED is ACTIVE";
  // (29 - 18) / 2 = 5 spaces of indent, then the text is padded to fill all 29 columns from column
  // 2.
  const int indent = (kIndicatorWidth - static_cast<int>(text.size())) / 2;
  WriteAt(
      pc, kIndicatorColumn, 1,
      screen::PadRight(std::string(static_cast<std::size_t>(indent), ' ') + text, kIndicatorWidth),
      Attr(pc, screen::kBlue, screen::kWhite, true));
}

void ClearPagePrompt(platform::Machine& pc) {
  // 80 - 25 = 55 columns are cleared, from column 25 to column 79.
  WriteCharsAt(pc, kPromptColumn, kKeysRow, kScreenColumns - kPromptColumn, ' ', BorderAttr(pc));
  WriteCharsAt(pc, kIndicatorColumn, 1, kIndicatorWidth, ' ', BorderAttr(pc));
  // Clearing the indicator (columns 2-30 of row 1) also blanks the start of the title at column
  // 25, so the title is drawn again.
  DrawTitleRow(pc);
}

void WriteResultRow(platform::Machine& pc, int row, std::string_view line) {
  const int screenRow = ResultScreenRow(row);
  // The full width is blanked before writing, so a shorter line leaves nothing of the longer one
  // it replaces.
  WriteCharsAt(pc, kResultFirstColumn, screenRow, kResultWidth, ' ', ResultAttr(pc));
  WriteAt(pc, kResultFirstColumn, screenRow, line.substr(0, kResultWidth), ResultAttr(pc));
}

void ClearResultRows(platform::Machine& pc) {
  // An empty line leaves column 3 blank, so a cleared row is not bookable.
  for (int row = 1; row <= kResultRows; ++row) WriteResultRow(pc, row, "");
}

bool BookableResultRow(const platform::Machine& pc, int row) {
  const int screenRow = ResultScreenRow(row);
  // An empty gap line fails the first test, and a line already carrying a note in column 61 fails
  // the second.
  return pc.screen.Char(kResultFirstColumn, screenRow) != ' ' &&
         pc.screen.Char(kResultNotesColumn, screenRow) == ' ';
}

void ShowMarker(platform::Machine& pc, int row, bool shown) {
  // Arguments are passed as width, screen row, then the marker column.
  screen::ChangeAttribute(pc, kMarkerWidth, ResultScreenRow(row), kMarkerColumn,
                          shown ? MarkerAttr(pc) : ResultAttr(pc));
}

void WriteIntoResultRow(platform::Machine& pc, int row, int column, std::string_view text,
                        bool marked) {
  // Text starting past column 78 is dropped. Otherwise it is cut to end at 78: at column 72, seven
  // characters fit.
  if (column > kResultLastColumn) return;
  text = text.substr(0, static_cast<std::size_t>(kResultLastColumn - column + 1));
  WriteAt(pc, column, ResultScreenRow(row), text, marked ? MarkerAttr(pc) : ResultAttr(pc));
}

}  // namespace kv::skeds
