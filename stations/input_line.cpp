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

// The next key, or Enter for a left click while the entry waits.
class EntryKeys {
 public:
  EntryKeys(platform::Machine& pc, screen::MouseState* mouse)
      : pc_(pc),
        mouse_(mouse != nullptr && mouse->present ? mouse : nullptr),
        use_(pc, mouse_ != nullptr) {
    ForgetClicks();  // a click from before the entry is not an answer to it
  }

  // After a help screen: its clicks were not meant for the entry.
  void ForgetClicks() {
    if (mouse_ != nullptr) screen::ForgetClicks(pc_, *mouse_);
  }

  std::uint8_t Read() {
    if (mouse_ == nullptr) return pc_.ReadKey();
    for (;;) {
      if (pc_.KeyPressed()) return pc_.ReadKey();
      pc_.WaitForInput(kWaitMs);
      screen::MousePoll(pc_, *mouse_);
      if (screen::TakeClick(*mouse_) && (mouse_->clickButtons & platform::kLeftButton) != 0) {
        return kEnter;
      }
    }
  }

 private:
  static constexpr int kWaitMs = 500;
  platform::Machine& pc_;
  screen::MouseState* mouse_;
  platform::MouseInUse use_;
};

}  // namespace

std::string ReadInputLine(platform::Machine& pc, char firstKey, const InputLineSetup& setup) {
  if (static_cast<std::uint8_t>(firstKey) == kEsc) return std::string(kQuitEntry);
  std::string text;
  if (firstKey != ' ') text += UpperCaseKey(static_cast<std::uint8_t>(firstKey));

  EntryField field(pc);
  EntryKeys keys(pc, setup.mouse);
  screen::ShowCursor(pc, setup.cursor);
  field.Draw(text);
  for (;;) {
    const std::uint8_t key = keys.Read();
    if (key == 0) {
      if (pc.ReadKey() == kShiftF1) {
        OpenHelp(pc, setup);
        keys.ForgetClicks();
      }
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
