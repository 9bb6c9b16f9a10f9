/*
 * Runs the directory maintenance form. A call is typed and looked up with FindStation, then the
 * record in the buffer is edited field by field. A Y/N question decides whether it is rewritten,
 * added or deleted. The form, the edits and the written record are all directory.buffer.record,
 * and a rewrite goes to the slot FindStation made current. Fields are reached through member
 * pointers in a table, and grid and position fill each other in as they are typed.
 */
#include "stations/directory_maintenance.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/key_codes.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/shadowed_box.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/grid_square.h"
#include "stations/input_line.h"
#include "stations/position_text.h"

namespace kv::stations {

namespace {

using screen::ColorAttr;

constexpr int kLabelColumn = 4;
constexpr int kFieldColumn = 17;
constexpr int kRevisionRow = 20;
constexpr platform::WindowRect kLabelBox{3, 4, 33, 22};
constexpr platform::WindowRect kMessageBox{37, 9, 76, 15};
constexpr platform::WindowRect kConfirmBox{38, 4, 66, 6};
// Same text as kFreeSlotCall, so a record whose Call was left with Esc is written as a free slot.
constexpr std::string_view kDeletedCall = "DELETED";

// The form's fields, in the order the arrows move through them.
struct FormField {
  std::string_view label;
  int row;
  std::size_t width;
  // Member pointer to this field's text in the record, so one loop can show, clear or blank any
  // field.
  std::string StationRecord::*text;
};

constexpr std::array<FormField, 7> kFields{{
    {" Call......:", 5, kCallWidth, &StationRecord::call},
    {" Name......:", 7, kNameWidth, &StationRecord::name},
    {" Grid......:", 9, kGridWidth, &StationRecord::grid},
    {" Latitude..:", 11, kLatitudeWidth, &StationRecord::latitude},
    {" Longitude.:", 13, kLongitudeWidth, &StationRecord::longitude},
    {" Tel. #....:", 15, kTelephoneWidth, &StationRecord::telephone},
    {" Equipment.:", 17, kEquipmentWidth, &StationRecord::equipment},
}};
// Must follow the order of kFields; only the fields looked up by position are named.
enum FieldIndex : std::size_t { kCall, kName, kGrid, kLatitude, kLongitude };

using MessageLines = std::array<std::string_view, 5>;

constexpr MessageLines kEnterCall = {"Enter callsign of station to be",
                                     "added, deleted, or modified.", "", "", "<Esc> to QUIT!"};
constexpr MessageLines kModifyHelp = {"Modify Entry.", "\x18\x19 to move up / down",
                                      "type new data where you want it",
                                      "<Del> to remove this entry.", "<Esc> when finished"};
constexpr MessageLines kAddHelp = {"Add Entry.", "\x18\x19 to move up / down",
                                   "type data where you want it", "", "<Esc> when finished"};
constexpr MessageLines kFileMissing = {
    "ERROR!!!", "The directory file (KV3_DIR.DAT)", "is Missing!    Directory maintenance",
    "functions are therefore not available.", "Please Press <Esc>."};

enum class Mode { kModify, kAdd };

// What every part of the form works with.
struct Form {
  platform::Machine& pc;
  StationDirectory& directory;
  const DialogSettings& settings;
};

std::uint8_t ScreenAttr(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kWhite, false);
}
std::uint8_t FieldAttr(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kLightGray, screen::kBlack, true);
}
std::uint8_t MessageAttr(platform::Machine& pc) {
  return ColorAttr(pc.console, screen::kBlue, screen::kYellow, false);
}

void FullScreen(platform::Machine& pc) {
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
}

int FieldWindowWidth(const FormField& field) {
  // The field window is one cell wider than the field's width; clearing and the edit window both
  // use this span.
  return static_cast<int>(field.width) + 1;
}

void ClearField(platform::Machine& pc, const FormField& field) {
  screen::WriteCharsAt(pc, kFieldColumn, field.row, FieldWindowWidth(field), ' ', FieldAttr(pc));
}

void DrawForm(platform::Machine& pc) {
  FullScreen(pc);
  const std::uint8_t attr = ScreenAttr(pc);
  pc.console.SetTextAttr(attr);
  pc.console.ClrScr();
  const std::uint8_t title = ColorAttr(pc.console, screen::kBlue, screen::kYellow, false);
  screen::DrawFrame(pc, " MAINTAIN KV DIRECTORY ", screen::kDoubleFrame, title, attr);
  // The full screen is set again after the frame, before the boxes and labels are placed.
  FullScreen(pc);
  screen::DrawShadowedBox(pc, kLabelBox, "", attr);
  for (const FormField& field : kFields) {
    screen::WriteAt(pc, kLabelColumn, field.row, field.label, attr);
    ClearField(pc, field);
  }
  screen::WriteAt(pc, kLabelColumn, kRevisionRow, " Last Rev..:", attr);
  screen::DrawShadowedBox(pc, kMessageBox, " Message / Info ", MessageAttr(pc));
}

void ShowMessage(platform::Machine& pc, const MessageLines& lines) {
  // Each line is cut and padded to the box's inner width, so a message overwrites every line of
  // the one before it, blanks included.
  const int width = kMessageBox.Width() - 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = screen::PadRight(screen::Limit(lines[i], width), width);
    screen::WriteAt(pc, kMessageBox.left + 1, kMessageBox.top + 1 + static_cast<int>(i), line,
                    MessageAttr(pc));
  }
}

void ShowField(platform::Machine& pc, const FormField& field, const StationRecord& record) {
  ClearField(pc, field);
  screen::WriteAt(pc, kFieldColumn, field.row, screen::Limit(record.*field.text, field.width),
                  FieldAttr(pc));
}

void ShowRecord(platform::Machine& pc, const StationRecord& record) {
  for (const FormField& field : kFields) ShowField(pc, field, record);
  // A stamp of 105 shows as "[105]", padded to nine cells so a longer earlier stamp is wiped.
  const std::string revision = "[" + screen::IntToText(record.lastRevision) + "]";
  screen::WriteAt(pc, kFieldColumn, kRevisionRow, screen::PadRight(revision, 9), ScreenAttr(pc));
}

bool OnTheGlobe(engine::Real latitude, engine::Real longitude) {
  // Inclusive bounds: exactly 90 latitude or 180 longitude still counts.
  return std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180;
}

// A grid typed into the form fills in the position.
void PositionFromGrid(platform::Machine& pc, StationRecord& record) {
  const std::optional<LatLon> position = GridToLatLon(record.grid);
  if (!position) return;  // only 2, 4 or 6 characters make a square
  // Both texts are replaced and redrawn, overwriting any position typed earlier.
  record.latitude = LatitudeText(position->latitude);
  record.longitude = LongitudeText(position->longitude);
  ShowField(pc, kFields[kLatitude], record);
  ShowField(pc, kFields[kLongitude], record);
}

// A position typed into the form fills in the grid once both halves are there.
void GridFromPosition(platform::Machine& pc, StationRecord& record) {
  // Either text of three characters or fewer stops here, so the grid is set only once both halves
  // are longer.
  if (record.latitude.size() <= 3 || record.longitude.size() <= 3) return;
  const engine::Real latitude = ReadLatitudeText(record.latitude);
  const engine::Real longitude = ReadLongitudeText(record.longitude);
  if (!OnTheGlobe(latitude, longitude)) return;  // no square holds it
  record.grid = LatLonToGrid(latitude, longitude);
  ShowField(pc, kFields[kGrid], record);
}

// Edits a field, begun with `first`. Returns false when the edit ended with Esc (the
// field then holds "QUIT").
bool EditField(const Form& form, std::size_t index, char first) {
  platform::Machine& pc = form.pc;
  const FormField& field = kFields[index];
  StationRecord& record = form.directory.buffer.record;
  ClearField(pc, field);
  // A one-row window over the field, so the input line's cursor at (1,1) and its echo stay inside
  // the field.
  pc.console.Window(kFieldColumn, field.row, kFieldColumn + FieldWindowWidth(field) - 1, field.row);
  pc.console.SetTextAttr(FieldAttr(pc));
  pc.console.GotoXY(1, 1);
  const std::string text =
      ReadInputLine(pc, first, EntryLineSetup(form.settings, kMaintenanceHelpTopic));
  // Back to the full screen before the cross-fill, whose ShowField calls write at screen
  // positions.
  FullScreen(pc);
  screen::ShowCursor(pc, form.settings.cursor);
  // The quit text is stored in the field so PrepareForWriting can blank it before any write.
  if (text == kQuitEntry) {
    record.*field.text = std::string(kQuitEntry);
    return false;
  }
  // Input is cut to the field's width before it is stored.
  record.*field.text = screen::Limit(text, field.width);
  if (index == kGrid) PositionFromGrid(pc, record);
  if (index == kLatitude || index == kLongitude) GridFromPosition(pc, record);
  return true;
}

// Before a question: fields left with Esc become blank (a call so left, a free slot),
// the record is stamped with today's date and padded as the file keeps it.
void PrepareForWriting(const Form& form) {
  StationRecord& record = form.directory.buffer.record;
  for (const FormField& field : kFields) {
    if (record.*field.text != kQuitEntry) continue;
    // Compared through the member pointer: only the Call becomes kDeletedCall, and every other
    // abandoned field becomes empty.
    record.*field.text = field.text == &StationRecord::call ? std::string(kDeletedCall) : "";
  }
  // Stamped before the question, so the Last Rev shown is the one written. Answering N still
  // leaves the stamped, padded record in the buffer.
  record.lastRevision = RevisionStamp(form.pc.Now());
  record = PaddedStationRecord(record);
  ShowRecord(form.pc, record);
}

bool AskYesNo(const Form& form, std::string_view question) {
  platform::Machine& pc = form.pc;
  PrepareForWriting(form);
  // The screen under the confirm box is saved and put back afterwards, so the form need not be
  // redrawn.
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  pc.console.Window(kConfirmBox.left, kConfirmBox.top, kConfirmBox.right, kConfirmBox.bottom);
  const std::uint8_t attr = ColorAttr(pc.console, screen::kRed, screen::kWhite, false);
  pc.console.ClrScr();
  screen::DrawFrame(pc, " Confirm ", screen::kDoubleFrame, attr, attr);
  pc.console.Write(" " + std::string(question));
  bool answer = false;
  for (;;) {
    const std::uint8_t key = pc.ReadKey();
    // Zero starts an extended key whose scan code comes next; only Shift+F1 acts. Keys other than
    // Y or N are ignored, so the box waits for one of them.
    if (key == 0) {
      if (pc.ReadKey() == platform::scan::kShiftF1) {
        OpenHelp(pc, form.settings, kMaintenanceHelpTopic);
      }
      continue;
    }
    if (key == 'Y' || key == 'y' || key == 'N' || key == 'n') {
      answer = key == 'Y' || key == 'y';
      break;
    }
  }
  screen::RestoreScreen(pc, saved);
  FullScreen(pc);
  return answer;
}

// A change that was not done: what happened, until Esc.
void ReportChange(const Form& form, const DirectoryChange& change) {
  if (change.Done()) return;
  const std::string reason = DirectoryChangeMessage(change);
  ShowMessage(form.pc,
              {"ERROR!!!", "KV3_DIR.DAT was not changed:", reason, "", "Please Press <Esc>."});
  SoundAlert(form.pc, form.settings, "ERR");
  screen::HideCursor(form.pc);
  // The error stays until Esc; MaintainDirectory then draws a fresh form.
  WaitForEsc(form.pc);
}

bool IsLetterOrDigit(std::uint8_t key) {
  return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
}

// The edit loop over the record in the buffer, until it is written, deleted or dropped.
void EditRecord(const Form& form, Mode mode, const std::string& typedCall) {
  platform::Machine& pc = form.pc;
  std::size_t current = kCall;
  for (;;) {
    screen::ShowCursor(pc, form.settings.cursor);
    pc.console.GotoXY(kFieldColumn, kFields[current].row);
    const std::uint8_t key = pc.ReadKey();
    // Esc pressed on a field, outside an edit, also ends editing of the record.
    bool finished = key == platform::key::kEsc;
    if (IsLetterOrDigit(key)) {
      // A letter or digit starts an edit with that key as its first character. Esc inside the edit
      // ends editing of the record.
      finished = !EditField(form, current, static_cast<char>(key));
    } else if (key == 0) {
      switch (pc.ReadKey()) {
        case platform::scan::kDown:
          // The arrows stop at the first and last fields with no wrap-around; Down on Equipment
          // stays there.
          if (current + 1 < kFields.size()) ++current;
          break;
        case platform::scan::kUp:
          if (current > 0) --current;
          break;
        case platform::scan::kShiftF1:
          OpenHelp(pc, form.settings, kMaintenanceHelpTopic);
          break;
        case platform::scan::kDel:
          // Delete is offered only for an existing record; in add mode Del is ignored and editing
          // goes on.
          if (mode != Mode::kModify) break;
          if (AskYesNo(form, "Delete from DIR ? [Y/N]")) {
            // Deleted by the call typed at the start, not by the Call field, which may have been
            // edited. Either answer ends editing, so No drops the edits from the file.
            ReportChange(form, DeleteStation(form.directory, typedCall));
          }
          return;
        default:
          break;
      }
    }
    if (!finished) continue;
    // Answering N leaves the file untouched; the edited record stays only in the buffer.
    if (AskYesNo(form, "Write to DIR file ? [Y/N]")) {
      // Modify rewrites the slot FindStation made current, so a changed Call overwrites the old
      // record in place. Add takes the lowest free slot or appends.
      ReportChange(form, mode == Mode::kModify ? RewriteCurrentRecord(form.directory)
                                               : AddStation(form.directory));
    }
    return;
  }
}

// Reads the call to work on from the call field. Nothing for Esc; extended and control
// keys are passed by (Shift+F1 opens the help first).
enum class CallEntry { kCall, kQuit, kAgain };
CallEntry ReadCall(const Form& form, std::string& call) {
  platform::Machine& pc = form.pc;
  pc.console.GotoXY(kFieldColumn, kFields[kCall].row);
  const std::uint8_t key = pc.ReadKey();
  // An extended key is consumed whole, its scan code included, and the call is asked for again.
  if (key == 0) {
    if (pc.ReadKey() == platform::scan::kShiftF1)
      OpenHelp(pc, form.settings, kMaintenanceHelpTopic);
    return CallEntry::kAgain;
  }
  // Control keys other than Esc are ignored here; Esc is passed on to ReadInputLine as its first
  // key.
  if (key != platform::key::kEsc && key < ' ') return CallEntry::kAgain;
  const FormField& field = kFields[kCall];
  pc.console.Window(kFieldColumn, field.row, kFieldColumn + FieldWindowWidth(field) - 1, field.row);
  pc.console.SetTextAttr(FieldAttr(pc));
  pc.console.GotoXY(1, 1);
  const std::string text = ReadInputLine(pc, static_cast<char>(key),
                                         EntryLineSetup(form.settings, kMaintenanceHelpTopic));
  FullScreen(pc);
  if (text == kQuitEntry) return CallEntry::kQuit;
  // FindStation compares this text exactly, case included, against calls stored without spaces.
  call = screen::Limit(text, kCallWidth);
  return CallEntry::kCall;
}

StationRecord NewStation(const std::string& call) {
  // Every field but the Call keeps StationRecord's defaults.
  StationRecord record;
  record.call = call;
  return record;
}

}  // namespace

std::int32_t RevisionStamp(const platform::DateTime& date) {
  // The year is zero-padded to four digits before its last two are taken: 2000 gives "00", 1999
  // gives "99".
  const std::string year = screen::ZeroPad(screen::IntToText(date.year), 4);
  const std::string text = year.substr(2, 2) + screen::ZeroPad(screen::IntToText(date.month), 2) +
                           screen::ZeroPad(screen::IntToText(date.day), 2);
  // Leading zeros vanish in the conversion: 5 January 2000 gives "000105", and so 105.
  return static_cast<std::int32_t>(std::stol(text));
}

void MaintainDirectory(platform::Machine& pc, StationDirectory& directory,
                       const DialogSettings& settings) {
  const screen::WindowState saved = screen::SaveWindowState(pc);
  const Form form{pc, directory, settings};
  for (;;) {
    // The form is drawn afresh for each call, which also clears the previous record from the
    // screen.
    DrawForm(pc);
    ShowMessage(pc, kEnterCall);
    screen::ShowCursor(pc, settings.cursor);
    std::string call;
    const CallEntry entry = ReadCall(form, call);
    if (entry == CallEntry::kQuit) break;
    if (entry == CallEntry::kAgain) continue;
    // When the call is found, FindStation fills the buffer and the current slot. Of its results,
    // only a file that cannot be opened ends maintenance.
    const int found = FindStation(directory, call);
    if (found == kDirectoryCannotOpen) {
      ShowMessage(pc, kFileMissing);
      SoundAlert(pc, settings, "?");
      screen::HideCursor(pc);
      WaitForEsc(pc);
      break;
    }
    const Mode mode = found == kStationFound ? Mode::kModify : Mode::kAdd;
    // A new record starts from the typed call alone; AddStation picks its own slot, whatever the
    // current slot is.
    if (mode == Mode::kAdd) directory.buffer.record = NewStation(call);
    ShowMessage(pc, mode == Mode::kModify ? kModifyHelp : kAddHelp);
    ShowRecord(pc, directory.buffer.record);
    EditRecord(form, mode, call);
  }
  screen::HideCursor(pc);
  screen::RestoreWindowState(pc, saved);
}

}  // namespace kv::stations
