/*
 * Ties the viewer together. RunKvshwskd rebuilds or reads the sorted schedule list and hands it to
 * ViewSchedules. KvshwskdExitHandler puts the screen back when the program ends through an exit
 * code.
 */
#include "tools/viewer/kvshwskd.h"

#include "platform/files.h"
#include "platform/program_exit.h"
#include "screen/window_state.h"
#include "tools/common/error_exit_screen.h"
#include "tools/viewer/schedule_list_view.h"
#include "tools/viewer/sorted_list.h"
#include "tools/viewer/viewer_screen.h"

namespace kv::viewer {

namespace {
constexpr std::uint8_t kLightGrayOnBlack = 0x07;

void ResetScreen(platform::Machine& pc) {
  pc.console.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  pc.console.SetTextAttr(kLightGrayOnBlack);
}
}  // namespace

int RunKvshwskd(platform::Machine& pc, const std::vector<std::string>& args) {
  const std::optional<engine::Real> nowKey = NowKeyFromArguments(args, pc.Now().year);
  DrawViewerScreen(pc);
  std::vector<ViewerSked> skeds;
  const bool rebuilt = SortedListIsStale();
  // A rebuild returns the sorted skeds itself, so the file is read back only when no rebuild ran.
  if (rebuilt) skeds = RebuildSortedList(pc);
  // Without "SCHED.SKD" no rebuild happens, so a missing "SCHED.SRT" here means there is nothing
  // to view, and the run ends with 0 rather than 502.
  if (!platform::FileExists(kSortedFile)) {
    ShowNothingToView(pc);
    return 0;
  }
  if (!rebuilt) skeds = ReadSortedList();
  ViewSchedules(pc, skeds, nowKey);
  return 0;
}

void KvshwskdExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                         const platform::CursorShape& savedCursor) {
  ResetScreen(pc);
  screen::ShowCursor(pc, savedCursor);
  const bool ownMessage = exitCode == kSchedulesMissingExitCode ||
                          exitCode == kDirectoryMissingExitCode ||
                          exitCode == kSortedMissingExitCode;
  // Normal exits, user breaks and the three missing-file codes skip the companion error screen;
  // every other code shows it with the detail.
  if (exitCode != 0 && exitCode != platform::kUserBreakExitCode && !ownMessage) {
    companion::ShowErrorExitScreen(pc, detail);
    // The full window and attribute are set again after the error screen, so the clear below
    // covers the whole screen.
    ResetScreen(pc);
  }
  pc.console.ClrScr();
  if (exitCode == kSchedulesMissingExitCode) pc.console.WriteLn("Error - SCHED.SKD file missing.");
  if (exitCode == kDirectoryMissingExitCode)
    pc.console.WriteLn("Error - KV3_DIR.DAT file missing.");
}

}  // namespace kv::viewer
