#include "platform/terminal/pc_keyboard.h"

#include <array>
#include <string_view>

namespace kv::platform {
namespace {

struct NamedKeyCodes {
  KeyWord plain, shift, ctrl, alt;
};

constexpr KeyWord Ext(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}
constexpr KeyWord Chr(int ch, int scan) {
  return {static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(scan)};
}

// clang-format off
// One row per NamedKey, in its order: plain, Shift, Ctrl, Alt.
constexpr std::array<NamedKeyCodes, 27> kNamedKeys = {{
    {Ext(59), Ext(84), Ext(94), Ext(104)},     // F1
    {Ext(60), Ext(85), Ext(95), Ext(105)},
    {Ext(61), Ext(86), Ext(96), Ext(106)},
    {Ext(62), Ext(87), Ext(97), Ext(107)},
    {Ext(63), Ext(88), Ext(98), Ext(108)},
    {Ext(64), Ext(89), Ext(99), Ext(109)},
    {Ext(65), Ext(90), Ext(100), Ext(110)},
    {Ext(66), Ext(91), Ext(101), Ext(111)},
    {Ext(67), Ext(92), Ext(102), Ext(112)},
    {Ext(68), Ext(93), Ext(103), Ext(113)},    // F10
    {Ext(133), Ext(135), Ext(137), Ext(139)},  // F11
    {Ext(134), Ext(136), Ext(138), Ext(140)},  // F12
    {Ext(72), Ext(72), Ext(141), Ext(152)},    // Up
    {Ext(80), Ext(80), Ext(145), Ext(160)},    // Down
    {Ext(75), Ext(75), Ext(115), Ext(155)},    // Left
    {Ext(77), Ext(77), Ext(116), Ext(157)},    // Right
    {Ext(71), Ext(71), Ext(119), Ext(151)},    // Home
    {Ext(79), Ext(79), Ext(117), Ext(159)},    // End
    {Ext(73), Ext(73), Ext(132), Ext(153)},    // PgUp
    {Ext(81), Ext(81), Ext(118), Ext(161)},    // PgDn
    {Ext(82), Ext(82), Ext(146), Ext(162)},    // Ins
    {Ext(83), Ext(83), Ext(147), Ext(163)},    // Del
    {Ext(76), Ext(76), Ext(143), Ext(76)},     // keypad 5
    {Chr(27, 1), Chr(27, 1), Chr(27, 1), Ext(1)},        // Esc
    {Chr(8, 14), Chr(8, 14), Chr(127, 14), Ext(14)},     // Backspace
    {Chr(9, 15), Ext(15), Ext(148), Ext(165)},           // Tab
    {Chr(13, 28), Chr(13, 28), Chr(10, 28), Ext(28)},    // Enter
}};
// clang-format on

// Scan codes of the US layout's character keys, unshifted and shifted.
constexpr std::string_view kUnshifted = "`1234567890-=qwertyuiop[]asdfghjkl;'\\zxcvbnm,./ ";
constexpr std::string_view kShifted = "~!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"|ZXCVBNM<>? ";
constexpr std::array<std::uint8_t, 48> kCharScans = {
    0x29, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x10, 0x11, 0x12,
    0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24,
    0x25, 0x26, 0x27, 0x28, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x39,
};
static_assert(kUnshifted.size() == kCharScans.size() && kShifted.size() == kCharScans.size());

// Position of a character in the layout (same for its shifted form), or -1.
int LayoutIndex(std::uint8_t ch) {
  if (ch >= 0x80) return -1;
  auto c = static_cast<char>(ch);
  auto pos = kUnshifted.find(c);
  if (pos == std::string_view::npos) pos = kShifted.find(c);
  return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// The PC gives Alt+digit row keys codes of their own (120-131) instead of their scans.
std::uint8_t AltScan(int index) {
  std::uint8_t scan = kCharScans[index];
  if (scan >= 0x02 && scan <= 0x0D) return static_cast<std::uint8_t>(scan - 0x02 + 120);
  return scan;
}

std::optional<KeyWord> CtrlCharKey(int index) {
  char base = kUnshifted[index];
  std::uint8_t scan = kCharScans[index];
  if (base >= 'a' && base <= 'z') return Chr(base & 0x1F, scan);
  switch (base) {
    case '2':
      return Ext(0x03);
    case '6':
      return Chr(0x1E, scan);
    case '-':
      return Chr(0x1F, scan);
    case '[':
      return Chr(0x1B, scan);
    case ']':
      return Chr(0x1D, scan);
    case '\\':
      return Chr(0x1C, scan);
    case ' ':
      return Chr(0x20, scan);
    default:
      return std::nullopt;
  }
}

}  // namespace

KeyWord PcKey(NamedKey key, unsigned modifiers) {
  const NamedKeyCodes& codes = kNamedKeys[static_cast<int>(key)];
  if (modifiers & kAlt) return codes.alt;
  if (modifiers & kCtrl) return codes.ctrl;
  if (modifiers & kShift) return codes.shift;
  return codes.plain;
}

std::optional<KeyWord> PcCharKey(std::uint8_t ch, unsigned modifiers) {
  int index = LayoutIndex(ch);
  if (index < 0) {
    // Characters beyond the US layout come from Alt+keypad on the PC: scan code 0.
    if (modifiers & (kAlt | kCtrl)) return std::nullopt;
    if (ch < 0x80) return std::nullopt;
    return Chr(ch, 0);
  }
  if (modifiers & kAlt) return Chr(ch == ' ' ? ' ' : 0, AltScan(index));
  if (modifiers & kCtrl) return CtrlCharKey(index);
  auto c = static_cast<char>(ch);
  if ((modifiers & kShift) && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Chr(static_cast<unsigned char>(c), kCharScans[index]);
}

}  // namespace kv::platform
