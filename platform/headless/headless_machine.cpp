/*
 * Reads text back from the machine's screen and from the screens the script frontend was shown, so
 * tests can look for strings.
 */
#include "platform/headless/headless_machine.h"

namespace kv::platform::headless {

std::string ScreenText(const TextScreen& screen, int column, int row, int length) {
  std::string text;
  // Stops after column kScreenColumns, so a length running past the end of the row gives a shorter
  // string.
  for (int c = column; c < column + length && c <= kScreenColumns; ++c) {
    text += static_cast<char>(screen.Char(c, row));
  }
  return text;
}

std::string HeadlessMachine::Text(int column, int row, int length) const {
  return ScreenText(pc.screen, column, row, length);
}

std::string HeadlessMachine::Shown(int column, int row, int length) const {
  return ScreenText(script.Presented(), column, row, length);
}

bool HeadlessMachine::ScreenContains(const std::string& text) const {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (Row(row).find(text) != std::string::npos) return true;
  }
  return false;
}

bool HeadlessMachine::EverShowed(const std::string& text) const {
  // Searches each distinct screen the frontend kept, row by row, so text that has since been
  // overwritten still counts.
  for (const TextScreen& screen : script.Shown()) {
    for (int row = 1; row <= kScreenRows; ++row) {
      std::string line;
      for (int c = 1; c <= kScreenColumns; ++c) line += static_cast<char>(screen.Char(c, row));
      if (line.find(text) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace kv::platform::headless
