#include "tools/logconv/entry.h"

#include "platform/key_codes.h"
#include "screen/text_helpers.h"
#include "tools/common/key_press.h"

namespace kv::logconv {

namespace {

constexpr std::size_t kFieldNumberDigits = 3;

// The tone that refuses a key, as the entry line of the suite does.
void Refuse(platform::Machine& pc) {
  pc.Tone(400, 50);
}

void Erase(platform::Machine& pc, std::string& text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) {
    text.pop_back();
    pc.console.Write("\b \b");
  }
}

// Reads keys into `text` until Enter or Esc; `accept` turns a typed character into the one
// to keep (0 refuses it). Returns false on Esc.
template <typename Accept>
bool ReadEntry(platform::Machine& pc, std::string& text, std::size_t longest, Accept accept) {
  for (;;) {
    const companion::KeyPress key = companion::ReadKeyPress(pc);
    if (key.Extended()) continue;
    if (key.ch == platform::key::kEsc) return false;
    if (key.ch == platform::key::kEnter) return true;
    if (key.ch == platform::key::kBackspace) {
      Erase(pc, text, 1);
      continue;
    }
    const char kept = accept(static_cast<char>(key.ch));
    if (kept == 0 || text.size() >= longest) {
      Refuse(pc);
      continue;
    }
    text += kept;
    pc.console.Write(std::string(1, kept));
  }
}

}  // namespace

std::string ReadFileName(platform::Machine& pc) {
  std::string name;
  const bool entered = ReadEntry(pc, name, kNameLength, [](char c) -> char {
    return c > ' ' && c < 127 ? screen::UpperCase(std::string(1, c))[0] : 0;
  });
  return entered ? name : std::string(kQuitEntry);
}

std::optional<int> ReadFieldNumber(platform::Machine& pc, int largest) {
  for (;;) {
    std::string digits;
    const bool entered = ReadEntry(pc, digits, kFieldNumberDigits,
                                   [](char c) -> char { return c >= '0' && c <= '9' ? c : 0; });
    if (!entered) return std::nullopt;
    if (digits.empty()) continue;
    const int number = std::stoi(digits);
    if (number <= largest) return number;
    Refuse(pc);
    Erase(pc, digits, digits.size());
  }
}

}  // namespace kv::logconv
