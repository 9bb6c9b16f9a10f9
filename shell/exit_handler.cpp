/*
 * Draws the last screen of a run and maps exit codes to messages. ExitHandler resets the window to
 * the full 80x25 screen, light gray text and the saved cursor, clears the screen and removes two
 * temporary files. Then it chooses by code between the thanks box, nothing, and an error line. The
 * error line prefers the fixed table of ExitMessage over the detail text.
 */
#include "shell/exit_handler.h"

#include "platform/files.h"
#include "platform/program_exit.h"
#include "screen/window_state.h"
#include "shell/configuration.h"

namespace kv::shell {

namespace {
constexpr std::uint8_t kLightGrayOnBlack = 0x07;
constexpr std::uint8_t kDarkGrayOnBlack = 0x08;

struct ExitText {
  int code;
  std::string_view message;
};

constexpr ExitText kExitTexts[] = {
    {499, "KV_CFG.DAT missing or corrupted."},       {502, "Could not initialize graphics."},
    {503, "KV_DIR.DAT missing or corrupted."},       {504, "Graphics driver registration error."},
    {669, "Error allocating graphics save buffer."}, {670, "Error saving graphics image."},
    {671, "Error restoring graphics image."},
};

void ShowThanksBox(platform::Machine& pc) {
  platform::Console& con = pc.console;
  con.SetTextAttr(kDarkGrayOnBlack);
  // Every line of the box is 30 characters wide: each middle text is 28 characters between its two
  // border characters. The lines go on rows 9 to 12 from column 25.
  const std::string lower(30, static_cast<char>(220));
  const std::string upper(30, static_cast<char>(223));
  const std::string block(1, static_cast<char>(219));
  const std::string lines[] = {lower, block + " Thanks for using KELVORA ! " + block,
                               block + "     73 and GL de QQ0QQ     " + block, upper};
  int row = 9;
  for (const std::string& line : lines) {
    con.GotoXY(25, row++);
    con.Write(line);
  }
  con.SetTextAttr(kLightGrayOnBlack);
}

void ShowErrorLine(platform::Machine& pc, int exitCode, const std::string& detail) {
  platform::Console& con = pc.console;
  con.GotoXY(1, 1);
  con.WriteLn("KELVORA terminated on error.");
  const std::string_view message = ExitMessage(exitCode);
  if (!message.empty()) {
    con.Write(message);
    // Only the configuration code adds the hint, on its own line under the message.
    if (exitCode == kConfigurationMissingExitCode) {
      con.WriteLn();
      con.Write(kConfigurationHint);
    }
  } else if (!detail.empty()) {
    con.Write("Error " + std::to_string(exitCode) + ": " + detail);
  }
}
}  // namespace

std::string_view ExitMessage(int exitCode) {
  for (const ExitText& t : kExitTexts) {
    if (t.code == exitCode) return t.message;
  }
  // An empty view tells callers the code is not in the table.
  return {};
}

void ExitHandler(platform::Machine& pc, int exitCode, const std::string& detail,
                 const platform::CursorShape& savedCursor) {
  platform::Console& con = pc.console;
  con.Window(1, 1, 80, 25);
  con.SetTextAttr(kLightGrayOnBlack);
  screen::ShowCursor(pc, savedCursor);
  con.ClrScr();
  // Both files are removed whatever the exit code.
  platform::RemoveFile("KV_SWAP.$$$");
  platform::RemoveFile("KV00001.IMG");
  if (exitCode == 0) {
    ShowThanksBox(pc);
  } else if (exitCode != platform::kUserBreakExitCode) {
    ShowErrorLine(pc, exitCode, detail);
  }
  // Leaves the cursor on row 24, below the box or error text.
  con.GotoXY(1, 24);
}

}  // namespace kv::shell
