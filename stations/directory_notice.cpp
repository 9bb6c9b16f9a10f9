/*
 * Shows a full-screen notice with a key prompt, sounds the Morse question mark, waits for a key
 * and restores the saved window state.
 */
#include "stations/directory_notice.h"

#include "screen/colors.h"
#include "screen/window_state.h"

namespace kv::stations {

namespace {
constexpr int kLineRow = 11;
constexpr int kPromptRow = 13;
constexpr int kPromptColumn = 27;
}  // namespace

void ShowDirectoryNotice(platform::Machine& pc, const screen::MorseTiming& morse,
                         std::string_view line) {
  const screen::WindowState state = screen::SaveWindowState(pc);
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::SetColors(con, screen::kBlack, screen::kWhite, false);
  con.ClrScr();
  // Centred on column 40: a 20-character line starts at column 30.
  con.GotoXY(40 - static_cast<int>(line.size()) / 2, kLineRow);
  con.Write(line);
  con.GotoXY(kPromptColumn, kPromptRow);
  con.Write("Press any key to continue...");
  screen::MorseWord(pc, morse, "?");
  // Earlier keystrokes are flushed so only a fresh press continues. A zero is an extended key's
  // prefix, so its second byte is read as well.
  pc.FlushKeys();
  if (pc.ReadKey() == 0) pc.ReadKey();
  screen::RestoreWindowState(pc, state);
}

}  // namespace kv::stations
