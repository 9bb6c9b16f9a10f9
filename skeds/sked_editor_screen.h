#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "skeds/sked_record.h"

namespace kv::skeds {

// The list window: screen columns 5-77, rows 4-21. Entries stand on its first 17 rows;
// the 18th stays blank, as the list scrolls line by line.
inline constexpr int kListTop = 4;
inline constexpr int kListRows = 18;
inline constexpr int kVisibleEntries = 17;

// Colours of the editor (monochrome: plain white on black, the highlight and the key
// names inverse).
std::uint8_t ScreenAttr(platform::Machine& pc);     // 0 on 7
std::uint8_t ListAttr(platform::Machine& pc);       // 1 on 7
std::uint8_t HighlightAttr(platform::Machine& pc);  // 15 on 4

// The screen column of a field on a list row (Station 7, Mo 19, ... Notes or Summary 47).
int FieldColumn(SkedField field);
// The screen row of list row `listRow` (1-based).
inline int ScreenRow(int listRow) {
  return kListTop + listRow - 1;
}

// The whole screen: frame and title, the help note, the column heads and the legend.
void DrawSkedEditorScreen(platform::Machine& pc);
// Row 3's heads of the summary columns, or blank in notes view.
void ShowViewHeads(platform::Machine& pc, bool summaryView);
void ShowLegend(platform::Machine& pc);

// One entry on a list row, Notes or Summary in the last column.
void WriteSkedRow(platform::Machine& pc, int listRow, const SkedRecord& sked, bool summaryView);
void ClearListRow(platform::Machine& pc, int listRow);
void ClearList(platform::Machine& pc);
// The list rows below `listRow` move up one, the last row becomes blank.
void DeleteListRow(platform::Machine& pc, int listRow);
// The list rows from `listRow` move down one (the last is lost), `listRow` becomes blank.
void InsertListRow(platform::Machine& pc, int listRow);
// The current-entry marker: six cells from column 71 in the highlight or list colour.
void MarkListRow(platform::Machine& pc, int listRow, bool on);

// The status area, rows 22-23, columns 3-27.
void ClearStatusArea(platform::Machine& pc);
void ShowSkedCount(platform::Machine& pc, int skeds);
// Two conflicting schedules, blinking magenta.
void ShowConflictPair(platform::Machine& pc, const SkedRecord& first, const SkedRecord& second);

}  // namespace kv::skeds
