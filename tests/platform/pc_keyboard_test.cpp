/*
 * Checks PcKey, which maps a named key and modifier bits to a PC keyboard word, and PcCharKey,
 * which does the same for a character. PcCharKey returns an empty result when the PC has no such
 * key. Extended keys carry character 0 with their scan code.
 */
#include "platform/terminal/pc_keyboard.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::platform {
namespace {

using enum NamedKey;

KeyWord Ext(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}

TEST(PcKeyboardTest, FunctionKeysWithEachModifier) {
  const NamedKey keys[] = {kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10};
  // F1 to F10 form runs of ten: plain from 59, Shift from 84, Ctrl from 94 and Alt from 104. F11
  // and F12 sit apart, from 133, with Shift+F11 at 135 and Alt+F12 at 140.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PcKey(keys[i], 0), Ext(59 + i)) << "F" << i + 1;
    EXPECT_EQ(PcKey(keys[i], kShift), Ext(84 + i)) << "Shift+F" << i + 1;
    EXPECT_EQ(PcKey(keys[i], kCtrl), Ext(94 + i)) << "Ctrl+F" << i + 1;
    EXPECT_EQ(PcKey(keys[i], kAlt), Ext(104 + i)) << "Alt+F" << i + 1;
  }
  EXPECT_EQ(PcKey(kF11, 0), Ext(133));
  EXPECT_EQ(PcKey(kF12, 0), Ext(134));
  EXPECT_EQ(PcKey(kF11, kShift), Ext(135));
  EXPECT_EQ(PcKey(kF12, kAlt), Ext(140));
}

TEST(PcKeyboardTest, CursorAndEditingKeys) {
  struct Case {
    NamedKey key;
    unsigned modifiers;
    KeyWord word;
  };
  // Shift leaves the cursor keys unchanged, and Ctrl+Shift acts as Ctrl. With both Alt and Ctrl on
  // F1, Alt wins. Ctrl turns Enter into line feed 10 and Backspace into DEL 127, and both keep
  // their scan codes.
  const Case cases[] = {
      {kUp, 0, Ext(72)},
      {kDown, 0, Ext(80)},
      {kLeft, 0, Ext(75)},
      {kRight, 0, Ext(77)},
      {kHome, 0, Ext(71)},
      {kEnd, 0, Ext(79)},
      {kPageUp, 0, Ext(73)},
      {kPageDown, 0, Ext(81)},
      {kInsert, 0, Ext(82)},
      {kDelete, 0, Ext(83)},
      {kHome, kCtrl, Ext(119)},
      {kEnd, kCtrl, Ext(117)},
      {kLeft, kCtrl, Ext(115)},
      {kRight, kCtrl, Ext(116)},
      {kPageUp, kCtrl, Ext(132)},
      {kPageDown, kCtrl, Ext(118)},
      {kUp, kShift, Ext(72)},
      {kUp, kAlt, Ext(152)},
      {kTab, 0, {9, 15}},
      {kTab, kShift, Ext(15)},
      {kEnter, 0, {13, 28}},
      {kEnter, kCtrl, {10, 28}},
      {kEscape, 0, {27, 1}},
      {kEscape, kAlt, Ext(1)},
      {kBackspace, 0, {8, 14}},
      {kBackspace, kCtrl, {127, 14}},
      {kBackspace, kAlt, Ext(14)},
      {kHome, kCtrl | kShift, Ext(119)},
      {kF1, kAlt | kCtrl, Ext(104)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PcKey(c.key, c.modifiers), c.word)
        << static_cast<int>(c.key) << " modifiers " << c.modifiers;
  }
}

TEST(PcKeyboardTest, AltLettersAndDigitsFollowThePcTable) {
  struct Row {
    std::string keys;
    int firstScan;
  };
  // Alt codes run along the keyboard rows, so Alt+e is 16 + 2 = 18; Shift does not change them.
  // Digits start at 120, and Alt with - and = follow as 130 and 131.
  const Row rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}, {"1234567890", 120}};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
      auto ch = static_cast<std::uint8_t>(row.keys[i]);
      EXPECT_EQ(PcCharKey(ch, kAlt), Ext(row.firstScan + static_cast<int>(i))) << row.keys[i];
    }
  }
  EXPECT_EQ(PcCharKey('X', kAlt | kShift), Ext(45));
  EXPECT_EQ(PcCharKey('-', kAlt), Ext(130));
  EXPECT_EQ(PcCharKey('=', kAlt), Ext(131));
}

TEST(PcKeyboardTest, CharacterKeysCarryTheirScanCode) {
  struct Case {
    std::uint8_t ch;
    unsigned modifiers;
    KeyWord word;
  };
  // Shifted characters keep their key's scan code, such as '!' on the 1 key. Ctrl+2 gives NUL with
  // the 2 key's code, and a PC-set character above 127 has scan code 0.
  const Case cases[] = {
      {'a', 0, {'a', 0x1E}},    {'A', 0, {'A', 0x1E}}, {'a', kShift, {'A', 0x1E}},
      {'1', 0, {'1', 0x02}},    {'!', 0, {'!', 0x02}}, {' ', 0, {' ', 0x39}},
      {'/', 0, {'/', 0x35}},    {'?', 0, {'?', 0x35}}, {'c', kCtrl, {3, 0x2E}},
      {'z', kCtrl, {26, 0x2C}}, {'2', kCtrl, {0, 3}},  {'[', kCtrl, {27, 0x1A}},
      {130, 0, {130, 0}},  // é typed as a character: Alt+keypad on the PC
  };
  for (const Case& c : cases) EXPECT_EQ(PcCharKey(c.ch, c.modifiers), c.word) << int(c.ch);
  // There is no word for Ctrl+1, for Alt with a PC-set character, or for a bare control byte such
  // as 7.
  EXPECT_FALSE(PcCharKey('1', kCtrl));
  EXPECT_FALSE(PcCharKey(130, kAlt));
  EXPECT_FALSE(PcCharKey(7, 0));
}

}  // namespace
}  // namespace kv::platform
