/*
 * Puts converted data on disk through the work file. Both public functions first write the whole
 * result to the work file, then rename or replace it into place. Any failing step goes to Fail,
 * which removes the work file and throws ProgramExit with a DOS-style exit code and a message
 * naming the file left unchanged. When the input and output names are the same, InstallConverted
 * first moves the input aside to the old-log name and moves it back if the final rename fails.
 */
#include "tools/logconv/converted_file.h"

#include <cerrno>

#include "platform/dos_error.h"
#include "platform/file_ops.h"
#include "platform/file_replace.h"
#include "platform/program_exit.h"

namespace kv::logconv {

namespace {

int ExitCodeFor(const platform::WriteOutcome& outcome) {
  // DOS refuses a rename onto an existing name with "access denied".
  return outcome.error == EEXIST ? platform::kDosAccessDenied
                                 : platform::DosErrorFromErrno(outcome.error);
}

// Ends the program through the error exit; the work file goes first.
[[noreturn]] void Fail(const platform::WriteOutcome& outcome, const std::string& what,
                       const std::string& unchanged) {
  // The removal comes before the throw, so no failure path leaves the work file behind.
  platform::RemoveWorkFile(kWorkFile);
  // EEXIST gets its own wording, matching the exit code chosen for it.
  const std::string cause = outcome.error == EEXIST ? "exists already" : outcome.Reason();
  throw platform::ProgramExit{ExitCodeFor(outcome),
                              what + ": " + cause + ". " + unchanged + " is unchanged."};
}

// `unchanged` is only the file name the failure message reports.
void WriteWorkFile(std::string_view data, const std::string& unchanged) {
  const platform::WriteOutcome written = platform::WriteNewFile(kWorkFile, data);
  if (!written.Ok()) Fail(written, std::string(kWorkFile) + " cannot be written", unchanged);
}

}  // namespace

void InstallConverted(std::string_view data, const std::string& newName,
                      const std::string& oldName) {
  WriteWorkFile(data, oldName);
  if (newName == oldName) {
    // Checked before any rename, so an existing old-log file is never overwritten; {EEXIST} builds
    // an outcome carrying just that error.
    if (platform::NameExists(kOldLogFile)) Fail({EEXIST}, kOldLogFile, oldName);
    const platform::WriteOutcome kept = platform::RenameFile(oldName, kOldLogFile);
    if (!kept.Ok()) Fail(kept, oldName + " cannot become " + kOldLogFile, oldName);
    const platform::WriteOutcome placed = platform::RenameFile(kWorkFile, newName);
    if (!placed.Ok()) {
      // The original goes back under its own name before the program ends.
      platform::RenameFile(kOldLogFile, oldName);
      Fail(placed, std::string(kWorkFile) + " cannot become " + newName, oldName);
    }
    return;
  }
  // With different names the input is never touched; one rename puts the result in place.
  const platform::WriteOutcome placed = platform::RenameFile(kWorkFile, newName);
  if (!placed.Ok()) Fail(placed, newName, oldName);
}

void AppendRecords(const std::string& database, std::string_view existing,
                   std::string_view records) {
  // The whole new file is built in memory: the existing contents followed by the records.
  std::string data(existing);
  data += records;
  WriteWorkFile(data, database);
  const platform::WriteOutcome placed = platform::ReplaceFile(kWorkFile, database);
  if (!placed.Ok()) Fail(placed, std::string(kWorkFile) + " cannot become " + database, database);
}

}  // namespace kv::logconv
