#include "stations/input_line.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "screen/direct_write.h"
#include "screen/window_state.h"

namespace kv::stations {

namespace {

using platform::key::kBackspace;
using platform::key::kEnter;
using platform::key::kEsc;
using platform::scan::kShiftF1;

char UpperCaseKey(std::uint8_t key) {
  const char ch = static_cast<char>(key);
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// The field on the screen: where it starts (window-relative) and what it shows.
class EntryField {
 public:
  explicit EntryField(platform::Machine& pc)
      : pc_(pc), column_(pc.console.WhereX()), row_(pc.console.WhereY()) {}

  // Shows the tail of the text that fits and puts the cursor after it.
  void Draw(const std::string& text) {
    const std::size_t shown = std::min(text.size(), kVisibleEntryColumns);
    screen::WriteAt(pc_, column_, row_, std::string_view(text).substr(text.size() - shown),
                    pc_.console.TextAttr());
    PlaceCursor(shown);
  }

  // After the last character was removed: a field that was scrolled redraws, otherwise
  // only the removed character's cell is blanked.
  void Erase(const std::string& text) {
    if (text.size() >= kVisibleEntryColumns) {
      Draw(text);
      return;
    }
    screen::WriteAt(pc_, column_ + static_cast<int>(text.size()), row_, " ",
                    pc_.console.TextAttr());
    PlaceCursor(text.size());
  }

 private:
  void PlaceCursor(std::size_t shown) {
    pc_.console.GotoXY(column_ + static_cast<int>(shown), row_);
  }

  platform::Machine& pc_;
  int column_;
  int row_;
};

void OpenHelp(platform::Machine& pc, const InputLineSetup& setup) {
  if (!setup.help) return;
  const screen::WindowState state = screen::SaveWindowState(pc);
  setup.help();
  screen::RestoreWindowState(pc, state);
  screen::ShowCursor(pc, setup.cursor);
}

}  // namespace

std::string ReadInputLine(platform::Machine& pc, char firstKey, const InputLineSetup& setup) {
  if (static_cast<std::uint8_t>(firstKey) == kEsc) return std::string(kQuitEntry);
  std::string text;
  if (firstKey != ' ') text += UpperCaseKey(static_cast<std::uint8_t>(firstKey));

  EntryField field(pc);
  screen::ShowCursor(pc, setup.cursor);
  field.Draw(text);
  for (;;) {
    const std::uint8_t key = pc.ReadKey();
    if (key == 0) {
      if (pc.ReadKey() == kShiftF1) OpenHelp(pc, setup);
    } else if (key == kEsc) {
      screen::HideCursor(pc);
      return std::string(kQuitEntry);
    } else if (key == kEnter) {
      break;
    } else if (key == kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      field.Erase(text);
    } else if (text.size() >= kMaxEntryLength) {
      pc.Tone(kRefusalHz, kRefusalMs);
    } else {
      text += UpperCaseKey(key);
      field.Draw(text);
    }
  }
  screen::HideCursor(pc);
  return text;
}

}  // namespace kv::stations
