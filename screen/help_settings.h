#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/text_screen.h"
#include "screen/morse.h"
#include "screen/mouse.h"

namespace kv::screen {

// How many program keys key page 3 shows (Alt+F1-F10, then Ctrl+F1-F10).
inline constexpr int kProgramKeyCount = 20;

// What the help screens need from the program around them.
struct HelpSettings {
  // Where the help files are looked for, in order ("" is the current folder).
  std::vector<std::string> folders;
  // The Morse of the notice for a help file that cannot be read.
  MorseTiming morse;
  // The cursor the key help pages show.
  platform::CursorShape cursor;
  // The configured program keys, shown on key page 3.
  std::array<std::string, kProgramKeyCount> programKeys;
  // The program's mouse; without it the help works by keys only.
  MouseState* mouse = nullptr;
  // Graphics mode: saves the graphics image unless it is saved already (true when this
  // call saved it), and restores it. Unset in text mode.
  std::function<bool()> saveGraphics;
  std::function<void()> restoreGraphics;
};

// A help file read from the first folder that has it; the DOS error code when it cannot be
// read (2 when no folder has it).
struct HelpData {
  std::string text;
  int dosError = 0;
  bool Ok() const { return dosError == 0; }
};

HelpData ReadHelpData(const HelpSettings& settings, const std::string& name);

}  // namespace kv::screen
