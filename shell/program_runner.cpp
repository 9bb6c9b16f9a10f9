/*
 * Starts external programs named in DOS form from inside kvtrack and restores the screen
 * afterwards. RunProgram is the common path: it turns mouse polling off, saves the window state
 * and screen (into the caller's buffer when RunnerSettings supplies one), shows the cursor and a
 * SHELL banner, and splits path and parameters into words. StartAndReport then finds and starts
 * the program and reports any failure. Afterwards the screen, window, cursor and mouse polling are
 * restored. RunProgramKey wraps this in the graphics-image hooks, RunScheduleViewer builds a
 * date-and-time argument, and RunUtility starts a program directly without the banner or screen
 * save.
 */
#include "shell/program_runner.h"

#include <array>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "screen/block_art.h"
#include "screen/colors.h"
#include "screen/direct_write.h"
#include "screen/frame.h"
#include "screen/run_error_notice.h"
#include "screen/text_helpers.h"

namespace kv::shell {

namespace {

constexpr platform::WindowRect kBannerBox{18, 2, 62, 9};
constexpr int kBannerArtColumn = 2;  // inside the frame: column 3 of the box

// The word SHELL in block letters: '#' a full block, '^' an upper and '_' a lower half.
constexpr std::array<std::string_view, 6> kShellArt = {
    "_#####_ ##   ## ###### ##     ##", "##      ##   ## ##     ##     ##",
    "^#####_ ####### #####  ##     ##", "     ## ##   ## ##     ##     ##",
    "_    ## ##   ## ##     ##     ##", "^#####^ ##   ## ###### ###### ######",
};

void DrawShellBanner(platform::Machine& pc) {
  platform::Console& con = pc.console;
  con.Window(1, 1, platform::kScreenColumns, platform::kScreenRows);
  screen::SetColors(con, screen::kBlack, screen::kWhite, false);
  con.ClrScr();
  con.Window(kBannerBox.left, kBannerBox.top, kBannerBox.right, kBannerBox.bottom);
  const std::uint8_t grey = screen::ColorAttr(con, screen::kBlack, screen::kLightGray, false);
  screen::DrawFrame(pc, "", screen::kSingleFrame, grey, grey);
  for (std::size_t row = 0; row < kShellArt.size(); ++row) {
    // Art row 0 goes on window row 2, leaving row 1 for the frame's top edge.
    screen::WriteAt(pc, kBannerArtColumn, static_cast<int>(row) + 1,
                    screen::BlockArt(kShellArt[row]), grey);
  }
}

// Starts a found program on the real terminal; the DOS error code, 0 when it ran.
int StartOnTerminal(platform::Machine& pc, const platform::FoundProgram& program,
                    const std::vector<std::string>& args) {
  // A lookup error is returned as it is, without releasing the terminal.
  if (program.dosError != 0) return program.dosError;
  // The terminal is handed over for the child and reclaimed whatever StartProgram returns.
  pc.ReleaseTerminal();
  const int error = platform::StartProgram(program, args);
  pc.ReclaimTerminal();
  return error;
}

// Finds and starts a program; a failure is reported under the name the command line
// gave it.
void StartAndReport(platform::Machine& pc, const RunnerSettings& settings,
                    const std::vector<std::string>& words) {
  // An empty command line starts nothing and reports nothing.
  if (words.empty()) return;
  const platform::DosProgramPath path = platform::SplitDosProgramPath(words.front());
  const platform::FoundProgram program = platform::FindProgram(path, settings.places);
  const std::vector<std::string> args(words.begin() + 1, words.end());
  const int error = StartOnTerminal(pc, program, args);
  // Nonzero errors, whether from lookup or start, are reported with the file name part of the
  // first word.
  if (error != 0) screen::ReportRunError(pc, settings.morse, path.fileName, error);
}

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

std::string TwoDigits(int value) {
  return screen::ZeroPad(screen::IntToText(value), 2);
}

}  // namespace

// The match is case-sensitive and can be anywhere in the text: "run.exe" does not qualify, while
// "A.EXE.TXT" does.
bool NamesAProgram(std::string_view commandLine) {
  return commandLine.find(".EXE") != std::string_view::npos ||
         commandLine.find(".COM") != std::string_view::npos;
}

void RunUtility(platform::Machine& pc, const RunnerSettings& settings, std::string_view name) {
  StartAndReport(pc, settings, {std::string(name)});
}

void RunProgram(platform::Machine& pc, const RunnerSettings& settings, std::string_view path,
                std::string_view parameters) {
  // A path that names no program is ignored before any mouse, window or screen state changes.
  if (!NamesAProgram(path)) return;
  Call(settings.mousePollOff);
  const screen::WindowState state = screen::SaveWindowState(pc);
  screen::ShowCursor(pc, settings.cursor);
  screen::ScreenBuffer ownCopy;
  // Without a caller's buffer, the screen is saved into a local copy that lives only for this
  // call.
  screen::ScreenBuffer& copy = settings.screenCopy != nullptr ? *settings.screenCopy : ownCopy;
  screen::SaveScreen(pc, copy);
  DrawShellBanner(pc);

  std::vector<std::string> words = platform::SplitCommandLine(path);
  // Parameter words follow the path's own words, so a path that already carries arguments keeps
  // them first.
  for (std::string& word : platform::SplitCommandLine(parameters)) words.push_back(std::move(word));
  StartAndReport(pc, settings, words);

  screen::RestoreScreen(pc, copy);
  screen::RestoreWindowState(pc, state);
  screen::HideCursor(pc);
  Call(settings.mousePollOn);
}

void RunProgramKey(platform::Machine& pc, const RunnerSettings& settings,
                   std::string_view commandLine) {
  if (!NamesAProgram(commandLine)) return;
  // The graphics image is saved before the text screens of RunProgram and restored only after its
  // screen and window restore.
  Call(settings.saveGraphicsImage);
  RunProgram(pc, settings, commandLine, "");
  Call(settings.restoreGraphicsImage);
}

void RunScheduleViewer(platform::Machine& pc, const RunnerSettings& settings, int month, int day,
                       int hour, int minute) {
  // For example, month 3, day 7 at 14:05 gives the parameters "03 07 1405".
  RunProgram(pc, settings, "KVSHWSKD.EXE",
             TwoDigits(month) + " " + TwoDigits(day) + " " + TwoDigits(hour) + TwoDigits(minute));
}

}  // namespace kv::shell
