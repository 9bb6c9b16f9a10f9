/*
 * Shows the directory notice once per run when a completed record could not be written: the notice
 * names the file and the error number over a saved screen that is restored afterwards.
 */
#include "stations/unsaved_completion_notice.h"

#include <string>

#include "screen/window_state.h"
#include "stations/directory_file.h"
#include "stations/directory_notice.h"

namespace kv::stations {

void TellUnsavedCompletion(platform::Machine& pc, StationDirectory& directory,
                           const screen::MorseTiming& morse) {
  UnsavedCompletion& unsaved = directory.unsavedCompletion;
  // A zero error means nothing went unsaved. `told` is set before the notice so that any later
  // call returns here at once.
  if (unsaved.dosError == 0 || unsaved.told) return;
  unsaved.told = true;
  screen::ScreenBuffer saved;
  screen::SaveScreen(pc, saved);
  ShowDirectoryNotice(pc, morse,
                      std::string(kDirectoryFile) + " cannot be written (error " +
                          std::to_string(unsaved.dosError) + "); completed data is not saved.");
  screen::RestoreScreen(pc, saved);
}

}  // namespace kv::stations
