#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/morse.h"
#include "screen/mouse.h"
#include "stations/input_line.h"

namespace kv::stations {

// What every station dialog needs from the program around it.
struct DialogSettings {
  bool audioAlertsOn = false;
  screen::MorseTiming morse;
  // The program's cursor, shown while the operator types.
  platform::CursorShape cursor;
  // Shift+F1: shows the help topic and restores the screen it covered. Without it the
  // key is ignored.
  std::function<void(std::string_view topic)> help;
  // Graphics mode: the four lines of the graphics screen's message area (a line "@" keeps
  // what stands there, four empty lines release the area). A dialog with a graphics
  // variant runs it while this is set, its text variant otherwise.
  std::function<void(const std::array<std::string, 4>&)> messageLines;
  // The program's mouse (a left click ends an entry); none: keys only.
  screen::MouseState* mouse = nullptr;
};

// Sends a Morse word when the audio alerts are on.
void SoundAlert(platform::Machine& pc, const DialogSettings& settings, std::string_view word);

// Opens the help for a topic, keeping the dialog's window, cursor and colours.
void OpenHelp(platform::Machine& pc, const DialogSettings& settings, std::string_view topic);

// The entry line's setup for a dialog whose help topic is `topic`.
InputLineSetup EntryLineSetup(const DialogSettings& settings, std::string_view topic);

// Waits for Esc; every other key, extended keys included, is read and ignored.
void WaitForEsc(platform::Machine& pc);

}  // namespace kv::stations
