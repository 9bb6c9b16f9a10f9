#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/terminal/cp437.h"

namespace kv::platform {
namespace {

constexpr char kEsc = '\x1b';
// A CSI sequence longer than this is line noise, not a key.
constexpr std::size_t kMaxSequence = 64;
// Bracketed paste: the terminal brackets pasted text with these.
constexpr std::string_view kPasteStart = "\x1b[200~";
constexpr std::string_view kPasteEnd = "\x1b[201~";

// A key as the terminal reports it, before the PC table turns it into a key word.
struct KeyPress {
  enum class Kind { kNamed, kChar, kFixed } kind = Kind::kChar;
  NamedKey named = NamedKey::kEscape;
  std::uint8_t ch = 0;  // PC character for kChar
  KeyWord fixed;        // a terminfo string's key, taken as it is
  unsigned modifiers = 0;
};

KeyPress Named(NamedKey key, unsigned modifiers = 0) {
  return {KeyPress::Kind::kNamed, key, 0, {}, modifiers};
}
KeyPress Char(std::uint8_t ch, unsigned modifiers = 0) {
  return {KeyPress::Kind::kChar, NamedKey::kEscape, ch, {}, modifiers};
}

std::optional<KeyWord> ToKeyWord(const KeyPress& press) {
  switch (press.kind) {
    case KeyPress::Kind::kNamed:
      return PcKey(press.named, press.modifiers);
    case KeyPress::Kind::kChar:
      return PcCharKey(press.ch, press.modifiers);
    case KeyPress::Kind::kFixed:
      return press.fixed;
  }
  return std::nullopt;
}

// xterm and kitty send modifiers as 1 + bits; Caps Lock, Num Lock, Super and Meta
// have no PC meaning here.
unsigned ModifiersFrom(int param) {
  return param > 1 ? (param - 1) & (kShift | kAlt | kCtrl) : 0;
}

// A single control or ASCII byte as the PC keyboard gives it.
std::optional<KeyPress> ByteKey(std::uint8_t b) {
  switch (b) {
    case 0x00:
      return Char('2', kCtrl);  // NUL is Ctrl+@, which the PC gives as 0, 3
    case 0x08:
    case 0x7F:
      return Named(NamedKey::kBackspace);
    case 0x09:
      return Named(NamedKey::kTab);
    case 0x0A:
      return Named(NamedKey::kEnter, kCtrl);
    case 0x0D:
      return Named(NamedKey::kEnter);
    case 0x1B:
      return Named(NamedKey::kEscape);
    case 0x1C:
      return Char('\\', kCtrl);
    case 0x1D:
      return Char(']', kCtrl);
    case 0x1E:
      return Char('6', kCtrl);
    case 0x1F:
      return Char('-', kCtrl);
    default:
      break;
  }
  if (b < 0x20) return Char(static_cast<std::uint8_t>('a' + b - 1), kCtrl);
  if (b < 0x80) return Char(b);
  return std::nullopt;
}

// Key numbers of CSI n ~ (xterm, VTE, konsole, tmux, rxvt and the Linux console).
std::optional<KeyPress> TildeKey(int number, unsigned modifiers) {
  using enum NamedKey;
  switch (number) {
    case 1:
    case 7:
      return Named(kHome, modifiers);
    case 2:
      return Named(kInsert, modifiers);
    case 3:
      return Named(kDelete, modifiers);
    case 4:
    case 8:
      return Named(kEnd, modifiers);
    case 5:
      return Named(kPageUp, modifiers);
    case 6:
      return Named(kPageDown, modifiers);
    case 11:
      return Named(kF1, modifiers);
    case 12:
      return Named(kF2, modifiers);
    case 13:
      return Named(kF3, modifiers);
    case 14:
      return Named(kF4, modifiers);
    case 15:
      return Named(kF5, modifiers);
    case 17:
      return Named(kF6, modifiers);
    case 18:
      return Named(kF7, modifiers);
    case 19:
      return Named(kF8, modifiers);
    case 20:
      return Named(kF9, modifiers);
    case 21:
      return Named(kF10, modifiers);
    case 23:
      return Named(kF11, modifiers);
    case 24:
      return Named(kF12, modifiers);
    // The Linux console and rxvt send Shift+F3..F10 as F13..F20.
    case 25:
      return Named(kF3, modifiers | kShift);
    case 26:
      return Named(kF4, modifiers | kShift);
    case 28:
      return Named(kF5, modifiers | kShift);
    case 29:
      return Named(kF6, modifiers | kShift);
    case 31:
      return Named(kF7, modifiers | kShift);
    case 32:
      return Named(kF8, modifiers | kShift);
    case 33:
      return Named(kF9, modifiers | kShift);
    case 34:
      return Named(kF10, modifiers | kShift);
    default:
      return std::nullopt;
  }
}

// Final letters shared by CSI 1;m x and SS3 x.
std::optional<KeyPress> LetterKey(char final, unsigned modifiers) {
  using enum NamedKey;
  switch (final) {
    case 'A':
      return Named(kUp, modifiers);
    case 'B':
      return Named(kDown, modifiers);
    case 'C':
      return Named(kRight, modifiers);
    case 'D':
      return Named(kLeft, modifiers);
    case 'E':
      return Named(kCenter, modifiers);
    case 'H':
      return Named(kHome, modifiers);
    case 'F':
      return Named(kEnd, modifiers);
    case 'P':
      return Named(kF1, modifiers);
    case 'Q':
      return Named(kF2, modifiers);
    case 'R':
      return Named(kF3, modifiers);
    case 'S':
      return Named(kF4, modifiers);
    case 'Z':
      return Named(kTab, modifiers | kShift);
    default:
      return std::nullopt;
  }
}

// Application keypad keys sent as SS3 (ESC O j .. ESC O y, ESC O M, ESC O X).
std::optional<KeyPress> KeypadKey(char final) {
  if (final == 'M') return Named(NamedKey::kEnter);
  constexpr std::string_view kFinals = "jklmnopqrstuvwxyX";
  constexpr std::string_view kChars = "*+,-./0123456789=";
  auto pos = kFinals.find(final);
  if (pos == std::string_view::npos) return std::nullopt;
  return Char(static_cast<std::uint8_t>(kChars[pos]));
}

// A key given by code point with modifiers (modifyOtherKeys, kitty).
std::optional<KeyPress> CodepointKey(long cp, unsigned modifiers) {
  using enum NamedKey;
  switch (cp) {
    case 8:
    case 127:
      return Named(kBackspace, modifiers);
    case 9:
      return Named(kTab, modifiers);
    case 13:
      return Named(kEnter, modifiers);
    case 27:
      return Named(kEscape, modifiers);
    default:
      break;
  }
  if (cp < 0x20 || cp > 0x10FFFF) return std::nullopt;
  auto ch = UnicodeToCp437(static_cast<char32_t>(cp));
  if (!ch) return std::nullopt;
  return Char(*ch, modifiers);
}

// Kitty's own numbers for keypad keys (sent once keys are disambiguated).
std::optional<KeyPress> KittyKeypadKey(long code, unsigned modifiers) {
  using enum NamedKey;
  if (code >= 57399 && code <= 57408)
    return Char(static_cast<std::uint8_t>('0' + code - 57399), modifiers);
  constexpr std::array<NamedKey, 11> kNav = {kLeft, kRight, kUp,     kDown,   kPageUp, kPageDown,
                                             kHome, kEnd,   kInsert, kDelete, kCenter};
  if (code >= 57417 && code <= 57427) return Named(kNav[code - 57417], modifiers);
  switch (code) {
    case 57409:
      return Char('.', modifiers);
    case 57410:
      return Char('/', modifiers);
    case 57411:
      return Char('*', modifiers);
    case 57412:
      return Char('-', modifiers);
    case 57413:
      return Char('+', modifiers);
    case 57414:
      return Named(kEnter, modifiers);
    case 57415:
      return Char('=', modifiers);
    case 57416:
      return Char(',', modifiers);
    default:
      return std::nullopt;
  }
}

// Parameters of a CSI sequence: numbers separated by ';', each with ':' sub-numbers.
struct CsiParams {
  char prefix = 0;  // '<', '=', '>' or '?' when the sequence is private
  std::vector<std::vector<long>> values;

  long Get(std::size_t index, long fallback, std::size_t sub = 0) const {
    if (index >= values.size() || sub >= values[index].size()) return fallback;
    return values[index][sub] < 0 ? fallback : values[index][sub];
  }
};

CsiParams SplitParams(std::string_view text) {
  CsiParams params;
  if (!text.empty() && text[0] >= '<' && text[0] <= '?') {
    params.prefix = text[0];
    text.remove_prefix(1);
  }
  params.values.emplace_back();
  params.values.back().push_back(-1);
  for (char c : text) {
    if (c == ';') {
      params.values.emplace_back(1, -1);
    } else if (c == ':') {
      params.values.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      long& v = params.values.back().back();
      v = std::min((v < 0 ? 0 : v) * 10 + (c - '0'), 0x7FFFFFFL);
    }
  }
  return params;
}

std::optional<MouseReport> SgrMouse(const CsiParams& params, char final) {
  if (params.values.size() != 3) return std::nullopt;
  long code = params.Get(0, 0);
  MouseReport report;
  report.button = static_cast<int>(code & ~(4 | 8 | 16 | 32));
  report.modifiers =
      ((code & 4) ? kShift : 0) | ((code & 8) ? kAlt : 0) | ((code & 16) ? kCtrl : 0);
  report.motion = (code & 32) != 0;
  report.column = static_cast<int>(params.Get(1, 1));
  report.row = static_cast<int>(params.Get(2, 1));
  report.pressed = final == 'M';
  return report;
}

}  // namespace

struct KeyDecoder::Decoded {
  bool complete = true;
  std::size_t used = 0;
  std::variant<std::monostate, KeyPress, MouseReport, KittyKeyboardReply> result;

  static Decoded Incomplete() { return {false, 0, {}}; }
  static Decoded Ignored(std::size_t used) { return {true, used, {}}; }
  static Decoded Key(std::size_t used, std::optional<KeyPress> press) {
    if (!press) return Ignored(used);
    return {true, used, *press};
  }
};

void KeyDecoder::AddKeyString(std::string_view bytes, KeyWord key) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return;
  keyStrings_.emplace_back(std::string(bytes), key);
  // Longest first, so a string that begins another never hides it.
  std::stable_sort(keyStrings_.begin(), keyStrings_.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

void KeyDecoder::Feed(std::string_view bytes) {
  held_.append(bytes);
  Drain(false);
}

void KeyDecoder::Expire() {
  if (!inPaste_) Drain(true);
}

std::optional<DecodedInput> KeyDecoder::Next() {
  if (ready_.empty()) return std::nullopt;
  DecodedInput input = ready_.front();
  ready_.pop_front();
  return input;
}

void KeyDecoder::Emit(const Decoded& d) {
  if (auto* press = std::get_if<KeyPress>(&d.result)) {
    if (auto key = ToKeyWord(*press)) ready_.emplace_back(*key);
  } else if (auto* mouse = std::get_if<MouseReport>(&d.result)) {
    ready_.emplace_back(*mouse);
  } else if (std::holds_alternative<KittyKeyboardReply>(d.result)) {
    ready_.emplace_back(KittyKeyboardReply{});
  }
}

void KeyDecoder::Drain(bool expired) {
  while (!held_.empty()) {
    if (inPaste_) {
      if (!DrainPaste()) return;
      continue;
    }
    if (held_.starts_with(kPasteStart)) {
      held_.erase(0, kPasteStart.size());
      inPaste_ = true;
      pastedCr_ = false;
      continue;
    }
    Decoded d = Parse(held_);
    if (!d.complete) {
      if (!expired) return;
      d = ParseHeldPrefix(held_);
    }
    Emit(d);
    held_.erase(0, d.used);
  }
}

// One step through pasted text; false when the held bytes must wait for more.
bool KeyDecoder::DrainPaste() {
  if (held_.starts_with(kPasteEnd)) {
    held_.erase(0, kPasteEnd.size());
    inPaste_ = false;
    return true;
  }
  if (kPasteEnd.starts_with(held_)) return false;  // perhaps the end marker, split
  const auto b = static_cast<std::uint8_t>(held_[0]);
  const bool lineFeedAfterCr = b == '\n' && pastedCr_;
  pastedCr_ = b == '\r';
  Decoded d = Decoded::Ignored(1);
  if (b == '\r' || (b == '\n' && !lineFeedAfterCr)) {
    d = Decoded::Key(1, Named(NamedKey::kEnter));
  } else if (b == '\t') {
    d = Decoded::Key(1, Named(NamedKey::kTab));
  } else if (b >= 0x80) {
    d = Parse(held_);  // a UTF-8 character
    if (!d.complete) return false;
  } else if (b >= 0x20 && b < 0x7F) {
    d = Decoded::Key(1, ByteKey(b));
  }
  Emit(d);
  held_.erase(0, d.used);
  return true;
}

KeyDecoder::Decoded KeyDecoder::Parse(std::string_view in) const {
  auto b = static_cast<std::uint8_t>(in[0]);
  if (b == 0x1B) return ParseEscape(in);
  if (b < 0x80) return Decoded::Key(1, ByteKey(b));
  // UTF-8: the lead byte gives the length; broken sequences are dropped byte by byte.
  std::size_t length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (length == 0 || b > 0xF4) return Decoded::Ignored(1);
  char32_t cp = b & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= in.size()) return Decoded::Incomplete();
    auto c = static_cast<std::uint8_t>(in[i]);
    if ((c & 0xC0) != 0x80) return Decoded::Ignored(i);
    cp = (cp << 6) | (c & 0x3F);
  }
  auto ch = UnicodeToCp437(cp);
  return Decoded::Key(length, ch ? std::optional(Char(*ch)) : std::nullopt);
}

KeyDecoder::Decoded KeyDecoder::ParseEscape(std::string_view in) const {
  Decoded learned = ParseKeyString(in);
  if (!learned.complete || learned.used > 0) return learned;
  if (in.size() < 2) return Decoded::Incomplete();
  if (in[1] == '[') return ParseCsi(in);
  if (in[1] == 'O') return ParseSs3(in);
  // Esc before a key is Alt with that key.
  Decoded rest = Parse(in.substr(1));
  if (!rest.complete) return rest;
  rest.used += 1;
  if (auto* press = std::get_if<KeyPress>(&rest.result)) press->modifiers |= kAlt;
  return rest;
}

KeyDecoder::Decoded KeyDecoder::ParseKeyString(std::string_view in) const {
  bool prefixOfOne = false;
  for (const auto& [bytes, key] : keyStrings_) {
    if (in.starts_with(bytes)) {
      KeyPress press{KeyPress::Kind::kFixed, NamedKey::kEscape, 0, key, 0};
      return Decoded::Key(bytes.size(), press);
    }
    if (std::string_view(bytes).starts_with(in)) prefixOfOne = true;
  }
  return prefixOfOne ? Decoded::Incomplete() : Decoded::Ignored(0);
}

KeyDecoder::Decoded KeyDecoder::ParseCsi(std::string_view in) const {
  if (in.size() < 3) return Decoded::Incomplete();
  if (in[2] == '[') {  // Linux console F1-F5: ESC [ [ A .. ESC [ [ E
    if (in.size() < 4) return Decoded::Incomplete();
    if (in[3] < 'A' || in[3] > 'E') return Decoded::Ignored(4);
    return Decoded::Key(4, Named(static_cast<NamedKey>(in[3] - 'A')));
  }
  std::size_t i = 2;
  while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F) ++i;
  std::size_t paramsEnd = i;
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2F) ++i;
  if (i >= in.size()) {
    return in.size() > kMaxSequence ? Decoded::Ignored(in.size()) : Decoded::Incomplete();
  }
  char final = in[i];
  if (final < 0x40 || final > 0x7E) return Decoded::Ignored(i);  // broken off: drop it
  std::size_t used = i + 1;
  if (paramsEnd != i) return Decoded::Ignored(used);  // intermediates: no key has them
  CsiParams params = SplitParams(in.substr(2, paramsEnd - 2));

  if (params.prefix == '<' && (final == 'M' || final == 'm')) {
    auto mouse = SgrMouse(params, final);
    if (!mouse) return Decoded::Ignored(used);
    return {true, used, *mouse};
  }
  if (params.prefix == '?' && final == 'u') return {true, used, KittyKeyboardReply{}};
  if (params.prefix != 0) return Decoded::Ignored(used);

  unsigned modifiers = ModifiersFrom(static_cast<int>(params.Get(1, 1)));
  if (final == '~') {
    long number = params.Get(0, 0);
    if (number == 27) {  // xterm modifyOtherKeys: CSI 27 ; m ; code ~
      return Decoded::Key(used, CodepointKey(params.Get(2, 0), modifiers));
    }
    if (f11F12AreShiftF1F2_ && (number == 23 || number == 24)) {
      return Decoded::Key(used,
                          Named(number == 23 ? NamedKey::kF1 : NamedKey::kF2, modifiers | kShift));
    }
    return Decoded::Key(used, TildeKey(static_cast<int>(number), modifiers));
  }
  if (final == 'u') {  // kitty: CSI code[:alternates] ; modifiers[:event] ; text u
    if (params.Get(1, 1, 1) == 3) return Decoded::Ignored(used);  // key release
    long code = params.Get(0, 0);
    if (code >= 57344) return Decoded::Key(used, KittyKeypadKey(code, modifiers));
    return Decoded::Key(used, CodepointKey(code, modifiers));
  }
  return Decoded::Key(used, LetterKey(final, modifiers));
}

KeyDecoder::Decoded KeyDecoder::ParseSs3(std::string_view in) const {
  // ESC O [modifier digits] final; some terminals put the xterm modifier there.
  std::size_t i = 2;
  while (i < in.size() && in[i] >= '0' && in[i] <= '9') ++i;
  if (i >= in.size()) return Decoded::Incomplete();
  int modifierParam = 1;
  std::from_chars(in.data() + 2, in.data() + i, modifierParam);
  unsigned modifiers = ModifiersFrom(modifierParam);
  char final = in[i];
  auto key = LetterKey(final, modifiers);
  if (!key) key = KeypadKey(final);
  return Decoded::Key(i + 1, key);
}

KeyDecoder::Decoded KeyDecoder::ParseHeldPrefix(std::string_view in) const {
  if (in[0] != kEsc) return Decoded::Ignored(1);  // half a UTF-8 character
  if (in.size() == 1) return Decoded::Key(1, Named(NamedKey::kEscape));
  if (in.size() == 2) {  // Alt+[ , Alt+O, Alt+Esc: the second byte alone is the key
    auto key = ByteKey(static_cast<std::uint8_t>(in[1]));
    if (key) key->modifiers |= kAlt;
    return Decoded::Key(2, key);
  }
  return Decoded::Ignored(in.size());  // a sequence broken off: nothing sensible to type
}

}  // namespace kv::platform
