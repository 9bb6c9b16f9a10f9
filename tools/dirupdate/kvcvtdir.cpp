/*
 * Runs the directory update utility on the text console. It shows a welcome screen and checks that
 * the station list can be read. It then picks merge or replace mode by whether the directory file
 * exists, and asks for confirmation. Finally it makes one pass over the list, feeding each line to
 * a DirectoryUpdate while progress marks are drawn. The whole directory is built in memory and
 * written to a work file, which then becomes the directory. Every failure ends the program by
 * throwing ProgramExit with a DOS error code and a message.
 */
#include "tools/dirupdate/kvcvtdir.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/file_ops.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "screen/colors.h"
#include "screen/frame.h"
#include "screen/text_helpers.h"
#include "screen/window_state.h"
#include "stations/directory.h"
#include "stations/directory_file.h"
#include "tools/common/key_press.h"
#include "tools/common/text_lines.h"
#include "tools/dirupdate/directory_update.h"
#include "tools/dirupdate/list_line.h"

namespace kv::dirupdate {

namespace {

constexpr std::uint8_t kLightGrayOnBlack = 0x07;
// A progress mark is drawn after every 50th list line.
constexpr int kMarkEvery = 50;
const std::string kDirectory(stations::kDirectoryFile);

void TitleBar(platform::Machine& pc, std::string_view title) {
  // The window and colours are saved and restored, so the one-row title window does not remain in
  // effect for later writes.
  const screen::WindowState state = screen::SaveWindowState(pc);
  pc.console.Window(1, 1, platform::kScreenColumns, 1);
  const std::uint8_t attr = screen::ColorAttr(pc.console, screen::kBlue, screen::kWhite, true);
  screen::FillWindow(pc, ' ', attr);
  screen::CenterText(pc, title, 1);
  screen::RestoreWindowState(pc, state);
}

void ClearScreen(platform::Machine& pc) {
  // The window is reset to the full screen before clearing; otherwise ClrScr would clear only the
  // window left in effect.
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  pc.console.SetTextAttr(kLightGrayOnBlack);
  pc.console.ClrScr();
}

void WriteLineAt(platform::Machine& pc, int row, std::string_view text) {
  pc.console.GotoXY(1, row);
  pc.console.Write(text);
}

// The progress marks: at every 50 lines "* " and the count, one column further right each
// time, so that a row of asterisks grows ahead of the latest count. Two rows hold them.
class ProgressMarks {
 public:
  void Count(platform::Machine& pc) {
    ++count_;
    // Only the 50th, 100th, 150th line and so on draw a mark.
    if (count_ - lastMark_ < kMarkEvery) return;
    lastMark_ = count_;
    const std::string mark = "* " + screen::IntToText(count_);
    // The last cell at which the whole mark still fits on the two rows. Once marks reach it, each
    // later mark is drawn over the previous one there.
    const int last = kRows * platform::kScreenColumns - static_cast<int>(mark.size());
    const int cell = std::min(kFirstCell + marks_++, last);
    // Turns the 0-based cell into a 1-based column and a row starting at 2, below the title bar.
    // For example, the third mark (150 lines) has cell 3, which is column 4 of row 2.
    pc.console.GotoXY(cell % platform::kScreenColumns + 1, cell / platform::kScreenColumns + 2);
    pc.console.Write(mark);
    // Presents the screen so that the marks appear while the loop is still running.
    pc.Present();
  }
  int Lines() const { return count_; }

 private:
  static constexpr int kFirstCell = 1;  // column 2 of row 2
  static constexpr int kRows = 2;
  int count_ = 0;
  int lastMark_ = 0;
  int marks_ = 0;
};

[[noreturn]] void FileFailure(const platform::WriteOutcome& outcome, const std::string& what) {
  throw platform::ProgramExit{
      platform::DosErrorFromErrno(outcome.error),
      what + ": " + outcome.Reason() + ". " + kDirectory + " is unchanged."};
}

// The directory as it stands, for merge mode; nothing when there is none (replace mode).
std::optional<std::string> ExistingDirectory() {
  // A directory that exists but cannot be read ends the program instead of being treated as
  // absent.
  if (!platform::NameExists(kDirectory)) return std::nullopt;
  std::optional<std::string> bytes = platform::ReadFile(kDirectory);
  if (!bytes) {
    throw platform::ProgramExit{platform::kDosAccessDenied, kDirectory + " cannot be read."};
  }
  // A size that is not a whole number of records stops the run before anything is written.
  if (bytes->size() % stations::kStationRecordSize != 0) {
    throw platform::ProgramExit{stations::kDiskReadError,
                                kDirectory + " ends in a partial record; it is left as it is."};
  }
  return bytes;
}

void ShowWelcome(platform::Machine& pc) {
  ClearScreen(pc);
  TitleBar(pc, "KV V 3.0 DIRECTORY UPDATE UTILITY");
  screen::CenterText(pc, "Press <Esc> to Quit, or any other key to continue", 11);
  screen::CenterText(pc, "Must have a copy of EME.DTA in the current directory to proceed.", 13);
}

bool AskProceed(platform::Machine& pc, bool merge) {
  if (merge) {
    WriteLineAt(pc, 5, " EME.DTA and KV3_DIR.DAT are both present , therefore \"Merge\"");
    WriteLineAt(pc, 6, "  mode has been selected...");
  } else {
    WriteLineAt(pc, 5, " KV3_DIR.DAT  is  not  present , therefore \"Replace\" mode has");
    WriteLineAt(pc, 6, "  been selected...");
  }
  WriteLineAt(pc, 8, "Proceed [Y/n] ? ");
  screen::ShowCursor(pc, platform::CursorShape{});
  const std::uint8_t key = companion::ReadKeyPress(pc).ch;
  screen::HideCursor(pc);
  // Only Y, y or Enter proceed; any other key declines and leaves everything untouched.
  return key == 'Y' || key == 'y' || key == platform::key::kEnter;
}

// Puts the finished directory in place of the old one in one step.
void WriteDirectory(const DirectoryUpdate& update) {
  // The new directory goes to the work file first, so the old directory is only touched once the
  // whole file has been written.
  platform::WriteOutcome outcome = platform::WriteNewFile(kWorkFile, update.Bytes());
  if (!outcome.Ok()) {
    // Removes whatever part of the work file was written before the failure is reported.
    platform::RemoveWorkFile(kWorkFile);
    FileFailure(outcome, std::string(kWorkFile) + " cannot be written");
  }
  // Merge mode replaces the existing file; replace mode renames the work file, because no
  // directory existed when it was checked.
  outcome = update.MergeMode() ? platform::ReplaceFile(kWorkFile, kDirectory)
                               : platform::RenameFile(kWorkFile, kDirectory);
  if (!outcome.Ok()) {
    platform::RemoveWorkFile(kWorkFile);
    FileFailure(outcome, std::string(kWorkFile) + " cannot become " + kDirectory);
  }
}

void ShowDone(platform::Machine& pc, int lines, const UpdateCounts& counts) {
  WriteLineAt(pc, 12, "  DONE  ");
  WriteLineAt(pc, 14,
              "  " + screen::IntToText(lines) +
                  " lines of EME.DTA read: " + screen::IntToText(counts.added) +
                  " stations added, " + screen::IntToText(counts.updated) + " updated.");
  if (counts.leftOut > 0) {
    WriteLineAt(pc, 15,
                "  The directory is full (" +
                    screen::IntToText(static_cast<int>(stations::kDirectoryCapacity)) +
                    " records): " + screen::IntToText(counts.leftOut) +
                    " new stations were left out.");
  }
  WriteLineAt(pc, 17, "  Press any key...");
  // Keys pressed while the update ran are discarded, so the final prompt waits for a new key
  // press.
  pc.FlushKeys();
  companion::ReadKeyPress(pc);
}

}  // namespace

int RunKvcvtdir(platform::Machine& pc, const std::vector<std::string>& /*args*/) {
  ShowWelcome(pc);
  // Esc quits with 0 before any file is read.
  if (companion::ReadKeyPress(pc).ch == platform::key::kEsc) return 0;

  ClearScreen(pc);
  TitleBar(pc, "WORKING");
  const std::optional<std::string> list = platform::ReadFile(kStationList);
  // The list is read before the directory is checked, so a missing list ends with
  // kListMissingExitCode whichever mode would apply.
  if (!list) throw platform::ProgramExit{kListMissingExitCode, "Cannot find EME.DTA"};
  std::optional<std::string> existing = ExistingDirectory();
  if (!AskProceed(pc, existing.has_value())) return 0;

  DirectoryUpdate update = existing ? DirectoryUpdate(std::move(*existing)) : DirectoryUpdate();
  WriteLineAt(pc, 10, update.MergeMode() ? ".... in Update mode." : ".... creating new directory.");
  ProgressMarks progress;
  // Every line read is counted for progress, whether it is added, merged, left unchanged or left
  // out.
  for (const std::string& line : companion::ReadTextLines(*list, kListLineLength)) {
    progress.Count(pc);
    update.Add(RecordFromListLine(line));
  }
  // The directory is written only after every line has gone in.
  WriteDirectory(update);
  ShowDone(pc, progress.Lines(), update.Counts());
  return 0;
}

}  // namespace kv::dirupdate
