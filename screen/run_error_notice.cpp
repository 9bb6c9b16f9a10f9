/*
 * Shows a full-screen notice when a program cannot be run or a file cannot be read, sounds a Morse
 * word for it and waits for a key. The DOS error picks the notice's text, centring length, prompt
 * column and Morse word.
 */
#include "screen/run_error_notice.h"

#include <string>

#include "platform/dos_error.h"
#include "screen/colors.h"
#include "screen/window_state.h"

namespace kv::screen {

namespace {
constexpr int kLineRow = 11;
constexpr int kPromptRow = 13;

struct Notice {
  std::string line;
  int centringLength;  // the notice centres on the name plus this many characters
  int promptColumn;
  std::string_view morse;
};

Notice NoticeFor(std::string_view name, int dosError) {
  const std::string n(name);
  switch (dosError) {
    case platform::kDosFileNotFound:
      return {n + " not found!", 11, 27, "?"};
    case platform::kDosNotEnoughMemory:
      return {"Sorry, not enough memory to Execute " + n + "!", 36, 26, "MEM"};
    default:
      return {"Error trying to Execute " + n + "!", 24, 26, "ERR"};
  }
}

Notice FileNoticeFor(std::string_view name, int dosError) {
  // File not found reads the same for both kinds of notice.
  if (dosError == platform::kDosFileNotFound) return NoticeFor(name, dosError);
  return {"Error trying to read " + std::string(name) + "!", 21, 26, "ERR"};
}

void ShowNotice(platform::Machine& pc, const MorseTiming& morse, std::string_view name,
                const Notice& notice) {
  const WindowState state = SaveWindowState(pc);
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  SetColors(con, kBlack, kWhite, false);
  con.ClrScr();
  // For "KV_HELP.PG3" not found: 40 - (11 + 11) / 2 = column 29.
  con.GotoXY(40 - (static_cast<int>(name.size()) + notice.centringLength) / 2, kLineRow);
  con.Write(notice.line);
  con.GotoXY(notice.promptColumn, kPromptRow);
  con.Write("Press any key to continue...");
  MorseWord(pc, morse, notice.morse);
  // Keys typed before the notice cannot dismiss it.
  pc.FlushKeys();
  // A 0 is an extended key, and its scan code is read too so it is not left waiting.
  if (pc.ReadKey() == 0) pc.ReadKey();
  // The window is restored; the cleared screen is not.
  RestoreWindowState(pc, state);
}
}  // namespace

void ReportRunError(platform::Machine& pc, const MorseTiming& morse, std::string_view name,
                    int dosError) {
  ShowNotice(pc, morse, name, NoticeFor(name, dosError));
}

void ReportFileError(platform::Machine& pc, const MorseTiming& morse, std::string_view name,
                     int dosError) {
  ShowNotice(pc, morse, name, FileNoticeFor(name, dosError));
}

}  // namespace kv::screen
