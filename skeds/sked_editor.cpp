/*
 * Runs the schedule editor. SkedEditor saves the window, cursor shape and screen, runs one Editor
 * and puts them back. The Editor reads keys in a loop. Field characters go to EditSkedField, which
 * returns how the field was left, and the Editor turns that into a cursor move, an add, a re-sort
 * or leaving. Redraw sorts the table, draws the list from its end, shows the conflicts or the
 * count, and puts the cursor on the entry line. Esc sets done_, and Leave keys, sorts and saves
 * the table; a failed save returns to the key loop.
 */
#include "skeds/sked_editor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/key_codes.h"
#include "screen/printer_status.h"
#include "screen/window_state.h"
#include "skeds/schedule_file.h"
#include "skeds/sked_conflicts.h"
#include "skeds/sked_editor_screen.h"
#include "skeds/sked_field_editor.h"
#include "skeds/sked_list_print.h"
#include "skeds/sked_save_notice.h"

namespace kv::skeds {

namespace {

namespace key = platform::key;
namespace scan = platform::scan;

// Milliseconds waited after the Morse E before the entry goes.
constexpr int kDeletePauseMs = 100;

// One run of the editor: the table, where the cursor stands and what the screen shows.
class Editor {
 public:
  Editor(platform::Machine& pc, ScheduleTable& table, SkedEditorMemory& memory,
         PrinterSwitch& printer, const SkedEditorSetup& setup)
      : pc_(pc), table_(table), memory_(memory), printer_(printer), setup_(setup) {}

  // The frame is drawn once. Each pass ends when done_ is set; a failed save clears done_ and
  // reading keys goes on.
  void Run() {
    DrawSkedEditorScreen(pc_);
    Redraw();
    for (;;) {
      while (!done_) HandleKey(pc_.ReadKey());
      if (Leave()) return;
      done_ = false;
    }
  }

 private:
  // In summary view the Notes column shows the computed summary, so field moves cycle over the
  // first seven fields only.
  int FieldCount() const { return memory_.summaryView ? kSkedFieldCount - 1 : kSkedFieldCount; }
  SkedField Field() const { return static_cast<SkedField>(field_); }
  SkedRecord& Current() { return table_.entries[current_]; }
  // List rows are 1-based from top_: with top_ 3, entry 5 stands on row 3.
  int ListRow(int entry) const { return entry - top_ + 1; }

  void HandleKey(std::uint8_t ch) {
    // A zero key announces an extended key, whose scan code is the next key read.
    if (ch == 0) {
      HandleExtended(pc_.ReadKey());
      return;
    }
    // Upper-cased first, so lower-case letters count as field characters too.
    ch = UpperKey(ch);
    // The key that opens the field editor becomes its first keystroke.
    if (IsSkedCharacter(ch) || ch == key::kBackspace) {
      EditField(ch);
    } else if (ch == key::kTab) {
      MoveField(+1);
    } else if (ch == key::kEnter) {
      EnterPressed();
    } else if (ch == key::kEsc) {
      done_ = true;
    }
  }

  void HandleExtended(std::uint8_t code) {
    switch (code) {
      case scan::kRight:
        MoveField(+1);
        break;
      case scan::kShiftTab:
      case scan::kLeft:
        MoveField(-1);
        break;
      case scan::kUp:
        MoveUp();
        break;
      case scan::kDown:
        MoveDown();
        break;
      case scan::kDel:
        DeleteCurrent();
        break;
      case scan::kF9:
        ToggleView();
        break;
      case scan::kAltP:
        PrintList();
        break;
      case scan::kAltH:
        WithScreenKept([this] { setup_.help.ShowKeyPage(kSkedEditorKeyPage); });
        break;
      case scan::kShiftF1:
        WithScreenKept([this] { setup_.help.ShowTopic(kSkedEditorHelpTopic); });
        break;
      default:
        break;
    }
  }

  // The list from the top, sorted, with the conflicts; the cursor to the entry line.
  void Redraw() {
    ClearList(pc_);
    SortSchedules(table_);
    // Only the last 17 entries are drawn, so the entry line (the last entry) is always on screen:
    // with 20 entries top_ is 3, and entries 3 to 19 fill rows 1 to 17.
    top_ = std::max(0, table_.Count() - kVisibleEntries);
    for (int entry = top_; entry < table_.Count(); ++entry) {
      WriteSkedRow(pc_, ListRow(entry), table_.entries[entry], memory_.summaryView);
    }
    const std::vector<int> conflicts = FindSkedConflicts(table_);
    shownPair_.reset();
    if (conflicts.empty()) {
      ClearStatusArea(pc_);
      ShowSkedCount(pc_, table_.SkedCount());
    } else {
      // Only the last pair found is shown; shownPair_ keeps its first index so a deletion can
      // follow it.
      shownPair_ = conflicts.back();
      ShowConflictPair(pc_, table_.entries[*shownPair_], table_.entries[*shownPair_ + 1]);
    }
    ShowLegend(pc_);
    ShowViewHeads(pc_, memory_.summaryView);
    field_ = 0;
    // Every redraw puts the cursor back on the entry line's first field.
    current_ = table_.Count() - 1;
    MarkListRow(pc_, ListRow(current_), true);
    PlaceCursor();
    if (!conflicts.empty()) {
      pc_.Present();
      setup_.alerts.Send(pc_, "DS");
    }
  }

  void PlaceCursor() {
    // The cursor goes after the field's text, where the next typed character is appended.
    pc_.screen.cursorColumn =
        FieldColumn(Field()) + static_cast<int>(Current().Field(Field()).size());
    pc_.screen.cursorRow = ScreenRow(ListRow(current_));
  }

  void MoveField(int step) {
    // FieldCount is added before the modulo so a step back stays nonnegative: field 0, step -1, 8
    // fields gives 7.
    field_ = (field_ + step + FieldCount()) % FieldCount();
    PlaceCursor();
  }

  void MoveUp() {
    if (current_ == 0) return;
    MarkListRow(pc_, ListRow(current_), false);
    --current_;
    // Moving above the first row scrolls the list down. The new entry goes on row 1, and row 18,
    // which received entry 17, is blanked again.
    if (current_ < top_) {
      top_ = current_;
      InsertListRow(pc_, 1);
      WriteSkedRow(pc_, 1, Current(), memory_.summaryView);
      ClearListRow(pc_, kListRows);
    }
    MarkListRow(pc_, ListRow(current_), true);
    PlaceCursor();
  }

  void MoveDown() {
    // The entry line is the last entry, so the cursor stops there.
    if (table_.IsEntryLine(current_)) return;
    MarkListRow(pc_, ListRow(current_), false);
    ++current_;
    // Past row 17 the list scrolls up, and the new entry is written on row 17.
    if (ListRow(current_) > kVisibleEntries) {
      ++top_;
      DeleteListRow(pc_, 1);
      WriteSkedRow(pc_, kVisibleEntries, Current(), memory_.summaryView);
    }
    MarkListRow(pc_, ListRow(current_), true);
    PlaceCursor();
  }

  void EditField(std::uint8_t firstKey) {
    // Typed characters are highlighted on schedule lines and in the list colour on the entry line.
    const bool scheduleLine = !table_.IsEntryLine(current_);
    const FieldEditSpot spot{FieldColumn(Field()), ScreenRow(ListRow(current_)),
                             scheduleLine ? HighlightAttr(pc_) : ListAttr(pc_), ListAttr(pc_)};
    const FieldExit exit = EditSkedField(pc_, Current(), Field(), firstKey, spot, setup_.alerts);
    // Marked stale after any edit, changed or not, so the summaries are recomputed before they are
    // next shown.
    table_.summariesStale = true;
    switch (exit) {
      case FieldExit::kEsc:
        done_ = true;
        break;
      case FieldExit::kEnter:
        EnterPressed();
        break;
      case FieldExit::kNext:
        MoveField(+1);
        break;
      case FieldExit::kPrevious:
        MoveField(-1);
        break;
      case FieldExit::kUp:
        MoveUp();
        break;
      case FieldExit::kDown:
        MoveDown();
        break;
      case FieldExit::kOther:
        PlaceCursor();
        break;
    }
  }

  void EnterPressed() {
    if (table_.IsEntryLine(current_)) {
      Add();
    } else {
      Resort();
    }
  }

  void KeyWithPcDate() {
    const platform::DateTime now = pc_.Now();
    // The keys are computed with the PC's current year and month.
    ComputeSkedKeys(table_, now.year, now.month);
  }

  void Resort() {
    KeyWithPcDate();
    // Summaries are recomputed only while they are shown; in notes view they wait for F9.
    if (memory_.summaryView && table_.summariesStale) ComputeSummaries();
    Redraw();
  }

  void Add() {
    // An entry line without a station adds nothing.
    if (table_.EntryLine().station.empty()) {
      Redraw();
      return;
    }
    // A failed add sends SOF and only redraws.
    if (!AddEntryLine(table_)) {
      setup_.alerts.Send(pc_, "SOF");
      Redraw();
      return;
    }
    Resort();
  }

  void DeleteCurrent() {
    if (table_.IsEntryLine(current_)) return;
    setup_.alerts.Send(pc_, "E");
    pc_.Delay(kDeletePauseMs);
    // The table entry goes first, then its screen row; the rows below move up one.
    DeleteSked(table_, current_);
    DeleteListRow(pc_, ListRow(current_));
    // bottom is the entry that now belongs on row 17: with top_ 0 it is entry 16, if the table
    // still reaches it.
    const int bottom = top_ + kVisibleEntries - 1;
    if (bottom < table_.Count()) {
      WriteSkedRow(pc_, kVisibleEntries, table_.entries[bottom], memory_.summaryView);
    }
    // A deleted entry of the shown pair clears the pair. A deletion above it moves the pair's
    // index down one, so it still names the same two entries.
    if (shownPair_ && (current_ == *shownPair_ || current_ == *shownPair_ + 1)) {
      shownPair_.reset();
      ClearStatusArea(pc_);
    } else if (shownPair_ && current_ < *shownPair_) {
      --*shownPair_;
    }
    // A pair still shown stays readable; the count would overwrite its second line.
    if (!shownPair_) ShowSkedCount(pc_, table_.SkedCount());
    // current_ now names the entry that followed the deleted one. That entry exists, since the
    // entry line is never deleted.
    MarkListRow(pc_, ListRow(current_), true);
    PlaceCursor();
  }

  void ComputeSummaries() { ComputeSkedSummaries(pc_, table_, setup_.summaries); }

  void ToggleView() {
    // Stale summaries are computed before switching into summary view.
    if (!memory_.summaryView && table_.summariesStale) ComputeSummaries();
    memory_.summaryView = !memory_.summaryView;
    Redraw();
  }

  void PrintList() {
    // printer_.ready records whether every line was written.
    printer_.ready =
        PrintLines(pc_.printer(), SkedListLines(table_, setup_.ownCall, memory_.summaryView));
    if (!printer_.ready) {
      screen::ShowPrinterStatus(pc_, screen::PrinterState::kNotReady, setup_.alerts.morse,
                                setup_.alerts.audioAlertsOn);
    }
    PlaceCursor();
  }

  template <typename Show>
  void WithScreenKept(Show show) {
    const screen::WindowState window = screen::SaveWindowState(pc_);
    screen::ScreenBuffer saved;
    screen::SaveScreen(pc_, saved);
    show();
    screen::RestoreScreen(pc_, saved);
    screen::RestoreWindowState(pc_, window);
  }

  // Keys, sorts and saves; false when the save failed and the editor goes on.
  bool Leave() {
    // The table is keyed and sorted before the save.
    KeyWithPcDate();
    Redraw();
    const std::optional<std::string> failure = SaveSchedules(table_, setup_.ownCall);
    // No failure text means the save succeeded.
    if (!failure) return true;
    ShowSaveFailure(pc_, *failure, setup_.alerts);
    return false;
  }

  platform::Machine& pc_;
  ScheduleTable& table_;
  SkedEditorMemory& memory_;
  PrinterSwitch& printer_;
  const SkedEditorSetup& setup_;
  int current_ = 0;  // entry the cursor stands on
  // Index of a SkedField on the current entry.
  int field_ = 0;
  int top_ = 0;                   // entry on the list's first row
  std::optional<int> shownPair_;  // first entry of the conflict pair in the status area
  // Set by Esc, either in the key loop or as a field's exit.
  bool done_ = false;
};

}  // namespace

void SkedEditor(platform::Machine& pc, ScheduleTable& table, SkedEditorMemory& memory,
                PrinterSwitch& printer, const SkedEditorSetup& setup) {
  // Restored in reverse order after the run: the screen, then the cursor shape, then the window.
  const screen::WindowState window = screen::SaveWindowState(pc);
  const platform::CursorShape cursor = screen::SaveCursorShape(pc);
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  screen::ShowCursor(pc, setup.cursor);

  Editor(pc, table, memory, printer, setup).Run();

  screen::RestoreScreen(pc, saved);
  screen::SetCursorShape(pc, cursor.start, cursor.end);
  screen::RestoreWindowState(pc, window);
}

}  // namespace kv::skeds
