/*
 * Draws the sked editor directly into the text screen: the frame, the heads, the legend, the list
 * rows, the current-row marker and the status area. Every writer first sets the whole-screen
 * window, so the columns and rows it uses are screen coordinates. List rows are 1-based and mapped
 * through ScreenRow. Scrolling copies the characters and attributes of the cells between rows
 * instead of redrawing entries, so only the row that comes into view needs writing.
 */
#include "skeds/sked_editor_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"

namespace kv::skeds {

namespace {

using platform::kScreenColumns;

constexpr int kListLeft = 5;
constexpr int kListRight = 77;
// 73 columns, 5 to 77.
constexpr int kListWidth = kListRight - kListLeft + 1;
constexpr int kLastField = kSkedFieldCount - 1;
// Window columns of the fields inside the list window.
constexpr std::array<int, kSkedFieldCount> kFieldColumns{3, 15, 19, 23, 29, 36, 39, 43};
// Screen column where the six marker cells begin.
constexpr int kMarkerColumn = 71;
constexpr int kMarkerWidth = 6;

constexpr int kStatusLeft = 3;
constexpr int kStatusWidth = 25;
constexpr int kStatusTop = 22;
constexpr int kCountRow = 23;
// Status-area columns of a conflicting sked's fields.
constexpr int kPairStation = 2, kPairMo = 13, kPairDay = 17, kPairTime = 21;

// Every colour here except the highlight passes kLightGray with the given foreground and reverse
// flag to ColorAttr.
std::uint8_t Attr(platform::Machine& pc, int foreground, bool reverse = false) {
  return screen::ColorAttr(pc.console, screen::kLightGray, foreground, reverse);
}

void FullWindow(platform::Machine& pc) {
  pc.console.Window(1, 1, kScreenColumns, platform::kScreenRows);
}

// Only columns 5 to 77 are copied, so the frame cells on both sides stay untouched.
void CopyRow(platform::Machine& pc, int fromRow, int toRow) {
  for (int column = kListLeft; column <= kListRight; ++column) {
    pc.screen.Char(column, toRow) = pc.screen.Char(column, fromRow);
    pc.screen.Attr(column, toRow) = pc.screen.Attr(column, fromRow);
  }
}

void WritePairRow(platform::Machine& pc, int row, const SkedRecord& sked, std::uint8_t attr) {
  // left is 2, so station, month, day and time land on screen columns 4, 15, 19 and 23.
  const int left = kStatusLeft - 1;
  screen::WriteAt(pc, left + kPairStation, row, sked.station, attr);
  screen::WriteAt(pc, left + kPairMo, row, sked.mo, attr);
  screen::WriteAt(pc, left + kPairDay, row, sked.day, attr);
  screen::WriteAt(pc, left + kPairTime, row, sked.time, attr);
}

}  // namespace

std::uint8_t ScreenAttr(platform::Machine& pc) {
  return Attr(pc, screen::kBlack);
}
std::uint8_t ListAttr(platform::Machine& pc) {
  return Attr(pc, screen::kBlue);
}
std::uint8_t HighlightAttr(platform::Machine& pc) {
  return screen::ColorAttr(pc.console, screen::kRed, screen::kWhite, true);
}

int FieldColumn(SkedField field) {
  // Window column plus the list's left edge less one: Mo is 5 - 1 + 15 = 19, and Notes is 4 + 43 =
  // 47.
  return kListLeft - 1 + kFieldColumns[static_cast<std::size_t>(field)];
}

void DrawSkedEditorScreen(platform::Machine& pc) {
  FullWindow(pc);
  const std::uint8_t attr = ScreenAttr(pc);
  screen::FillWindow(pc, ' ', attr);
  screen::DrawFrame(pc, " KV SKED EDITOR ", screen::kDoubleFrame, attr, attr);
  FullWindow(pc);
  screen::WriteAt(pc, 30, 25, " ALT-H for KV HELP ", attr);
  screen::WriteAt(pc, 7, 2, "Stn_B       Mo  Day Time  Freq", Attr(pc, screen::kRed));
  screen::WriteAt(pc, 40, 2, "Pa Pb  Notes", Attr(pc, screen::kBrown));
  ShowLegend(pc);
}

void ShowViewHeads(platform::Machine& pc, bool summaryView) {
  FullWindow(pc);
  // The 32 cells from column 47 are blanked first, so notes view leaves row 3 empty.
  screen::WriteCharsAt(pc, 47, 3, 32, ' ', ScreenAttr(pc));
  if (summaryView) {
    screen::WriteAt(pc, 47, 3, "A AZ/EL  B AZ/EL  Pol Max NR", Attr(pc, screen::kBrown));
  }
}

void ShowLegend(platform::Machine& pc) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kItems{{
      {"<Esc>", "Save/Exit   "},
      {"\x1B\x18\x19\x1A", "Move  "},
      {"<Return>", "Re-Sort  "},
      {"<Del>", "Delete line  "},
      {"<F9>", "Moon Data"},
  }};
  FullWindow(pc);
  // The items are laid end to end on row 24 from column 3, each key inverse red and its text blue,
  // and each string's size moves the column on.
  int column = 3;
  for (const auto& [key, text] : kItems) {
    screen::WriteAt(pc, column, 24, key, Attr(pc, screen::kRed, true));
    column += static_cast<int>(key.size());
    screen::WriteAt(pc, column, 24, text, Attr(pc, screen::kBlue));
    column += static_cast<int>(text.size());
  }
}

void WriteSkedRow(platform::Machine& pc, int listRow, const SkedRecord& sked, bool summaryView) {
  FullWindow(pc);
  // The row is cleared first so shorter text leaves no trace of the last entry.
  ClearListRow(pc, listRow);
  const std::uint8_t attr = ListAttr(pc);
  const int row = ScreenRow(listRow);
  // Every field but Notes, whose column shows the notes or the summary depending on the view.
  for (int f = 0; f < kLastField; ++f) {
    const auto field = static_cast<SkedField>(f);
    screen::WriteAt(pc, FieldColumn(field), row, sked.Field(field), attr);
  }
  screen::WriteAt(pc, FieldColumn(SkedField::kNotes), row, summaryView ? sked.summary : sked.notes,
                  attr);
}

void ClearListRow(platform::Machine& pc, int listRow) {
  FullWindow(pc);
  screen::WriteCharsAt(pc, kListLeft, ScreenRow(listRow), kListWidth, ' ', ListAttr(pc));
}

void ClearList(platform::Machine& pc) {
  for (int row = 1; row <= kListRows; ++row) ClearListRow(pc, row);
}

void DeleteListRow(platform::Machine& pc, int listRow) {
  // Rows are copied top-down, so each source is read before it is overwritten.
  for (int row = listRow; row < kListRows; ++row) CopyRow(pc, ScreenRow(row + 1), ScreenRow(row));
  ClearListRow(pc, kListRows);
}

void InsertListRow(platform::Machine& pc, int listRow) {
  // Rows are copied bottom-up for the same reason; row 18's old contents are lost.
  for (int row = kListRows; row > listRow; --row) CopyRow(pc, ScreenRow(row - 1), ScreenRow(row));
  ClearListRow(pc, listRow);
}

void MarkListRow(platform::Machine& pc, int listRow, bool on) {
  // Only the attributes change; the text of the cells stays.
  screen::ChangeAttribute(pc, kMarkerWidth, ScreenRow(listRow), kMarkerColumn,
                          on ? HighlightAttr(pc) : ListAttr(pc));
}

void ClearStatusArea(platform::Machine& pc) {
  FullWindow(pc);
  // Rows 22 and 23, 25 cells each from column 3.
  for (int row = kStatusTop; row <= kCountRow; ++row) {
    screen::WriteCharsAt(pc, kStatusLeft, row, kStatusWidth, ' ', ScreenAttr(pc));
  }
}

void ShowSkedCount(platform::Machine& pc, int skeds) {
  FullWindow(pc);
  screen::WriteAt(pc, kStatusLeft, kCountRow, "There are [" + std::to_string(skeds) + "] Skeds.",
                  ListAttr(pc));
}

void ShowConflictPair(platform::Machine& pc, const SkedRecord& first, const SkedRecord& second) {
  ClearStatusArea(pc);
  // Blink is added to the magenta foreground.
  const std::uint8_t attr = Attr(pc, screen::kMagenta + screen::kBlink);
  WritePairRow(pc, kStatusTop, first, attr);
  // The pair uses the count's rows, so the pair and the count replace each other.
  WritePairRow(pc, kCountRow, second, attr);
}

}  // namespace kv::skeds
