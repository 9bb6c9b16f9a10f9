#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key_ring.h"
#include "platform/terminal/pc_keyboard.h"

namespace kv::platform {

// A mouse report in the terminal's SGR format.
struct MouseReport {
  int button = 0;  // 0 left, 1 middle, 2 right, 3 none (motion); +64 for the wheel
  int column = 1;  // 1-based terminal cell
  int row = 1;
  bool pressed = true;  // false when the button was released
  bool motion = false;
  unsigned modifiers = 0;  // kShift, kAlt, kCtrl
  bool operator==(const MouseReport&) const = default;
};

// The terminal answered that it speaks the kitty keyboard protocol.
struct KittyKeyboardReply {
  bool operator==(const KittyKeyboardReply&) const = default;
};

using DecodedInput = std::variant<KeyWord, MouseReport, KittyKeyboardReply>;

// Turns the bytes a terminal sends into BIOS key words. Pure: bytes in, keys out. A byte
// string that may still grow into a longer sequence (Esc alone, or half a sequence) is
// held until more bytes come or the caller declares the wait over with Expire(). Text
// pasted between the bracketed-paste markers is taken as typed characters only: line ends
// are Enter, Tab is Tab, and no byte of it can act as Esc or a key sequence.
class KeyDecoder {
 public:
  // Adds a terminal's own key string (from its terminfo entry); it wins over the
  // built-in decoding. Only strings that start with Esc are taken.
  void AddKeyString(std::string_view bytes, KeyWord key);
  // On the Linux console Shift+F1 and Shift+F2 send what other terminals send for F11
  // and F12; Shift+F1 is the help key, so there they decode as the shifted keys.
  void SetF11F12AreShiftF1F2(bool on) { f11F12AreShiftF1F2_ = on; }

  void Feed(std::string_view bytes);
  // No more bytes came within the short wait: held bytes count as they stand (a lone
  // Esc is the Esc key, Esc and one character is Alt with that key).
  void Expire();
  bool AwaitingMore() const { return !held_.empty() && !inPaste_; }
  std::optional<DecodedInput> Next();

 private:
  struct Decoded;
  void Drain(bool expired);
  bool DrainPaste();
  void Emit(const Decoded& decoded);
  Decoded Parse(std::string_view in) const;
  Decoded ParseEscape(std::string_view in) const;
  Decoded ParseCsi(std::string_view in) const;
  Decoded ParseSs3(std::string_view in) const;
  Decoded ParseKeyString(std::string_view in) const;
  Decoded ParseHeldPrefix(std::string_view in) const;

  std::vector<std::pair<std::string, KeyWord>> keyStrings_;
  bool f11F12AreShiftF1F2_ = false;
  std::string held_;
  bool inPaste_ = false;
  bool pastedCr_ = false;  // a pasted CR was the last byte: an LF after it adds nothing
  std::deque<DecodedInput> ready_;
};

}  // namespace kv::platform
