#pragma once

#include <functional>
#include <string_view>

#include "platform/machine.h"
#include "platform/program_start.h"
#include "screen/morse.h"
#include "screen/window_state.h"

namespace kv::shell {

// What starting another program needs from the program around it.
struct RunnerSettings {
  screen::MorseTiming morse;
  platform::CursorShape cursor;  // the saved cursor shape, shown while the program runs
  platform::ProgramPlaces places;
  // Holds the screen while a program started by RunProgram has it.
  screen::ScreenBuffer* screenCopy = nullptr;
  // Graphics mode: the mouse poll stops while another program runs, and a program key
  // saves the graphics image before and restores it after. The graphics display sets
  // them; in text mode they stay empty.
  std::function<void()> mousePollOff;
  std::function<void()> mousePollOn;
  std::function<void()> saveGraphicsImage;
  std::function<void()> restoreGraphicsImage;
};

// True when a command line names a program that may be started: it holds ".EXE" or
// ".COM" (upper case) anywhere.
bool NamesAProgram(std::string_view commandLine);

// Starts a program by name (a utility beside kvtrack: "KVCFG.EXE") in the current folder
// with no arguments, on the screen as it stands. A failure shows the run-error notice.
void RunUtility(platform::Machine& pc, const RunnerSettings& settings, std::string_view name);

// Starts the program a command line names (a DOS path, then its arguments; quotes group
// an argument with blanks) with `parameters` as further arguments, behind the SHELL
// banner, in the program's own folder; the screen comes back as it was. A command line
// without ".EXE" or ".COM" does nothing. A failure shows the run-error notice.
void RunProgram(platform::Machine& pc, const RunnerSettings& settings, std::string_view path,
                std::string_view parameters);

// A program key's command line (Alt+F1..F10, Ctrl+F1..F10), with the graphics image kept
// around it in graphics mode.
void RunProgramKey(platform::Machine& pc, const RunnerSettings& settings,
                   std::string_view commandLine);

// The schedule viewer with the month, day and time: "03 07 1405".
void RunScheduleViewer(platform::Machine& pc, const RunnerSettings& settings, int month, int day,
                       int hour, int minute);

}  // namespace kv::shell
