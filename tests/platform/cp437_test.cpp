#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::platform {
namespace {

TEST(Cp437Test, GlyphsOfBoxControlAndTextCharacters) {
  struct Case {
    std::uint8_t ch;
    char32_t glyph;
  };
  const Case cases[] = {
      {218, U'┌'}, {196, U'─'}, {191, U'┐'}, {179, U'│'}, {192, U'└'},      {217, U'┘'},
      {201, U'╔'}, {205, U'═'}, {187, U'╗'}, {186, U'║'}, {200, U'╚'},      {188, U'╝'},
      {195, U'├'}, {180, U'┤'}, {197, U'┼'}, {194, U'┬'}, {193, U'┴'},      {177, U'▒'},
      {219, U'█'}, {248, U'°'}, {241, U'±'}, {225, U'ß'}, {230, U'µ'},      {130, U'é'},
      {0, U' '},   {1, U'☺'},   {7, U'•'},   {13, U'♪'},  {27, U'←'},       {31, U'▼'},
      {127, U'⌂'}, {'A', U'A'}, {' ', U' '}, {'~', U'~'}, {255, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.ch), c.glyph) << int(c.ch);
}

// No screen byte may reach the terminal as a C0 or C1 control or DEL.
TEST(Cp437Test, NoByteMapsToAControlCode) {
  for (int ch = 0; ch < 256; ++ch) {
    char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(ch));
    EXPECT_GE(glyph, U' ') << ch;
    EXPECT_FALSE(glyph >= 0x7F && glyph <= 0x9F) << ch;
  }
}

TEST(Cp437Test, TypedCharactersMapBackToThePcSet) {
  for (int ch = 32; ch < 256; ++ch) {
    if (ch == 127) continue;
    auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
    ASSERT_TRUE(back.has_value()) << ch;
    EXPECT_EQ(*back, ch);
  }
  EXPECT_FALSE(UnicodeToCp437(U'€'));
  EXPECT_FALSE(UnicodeToCp437(U'Ж'));
  EXPECT_FALSE(UnicodeToCp437(U'😀'));
  // Glyphs of control codes do not become control keys when typed.
  EXPECT_FALSE(UnicodeToCp437(U'☺'));
  EXPECT_FALSE(UnicodeToCp437(U'⌂'));
  EXPECT_FALSE(UnicodeToCp437(U'\x1b'));
}

TEST(Cp437Test, Utf8EncodingOfEachLength) {
  struct Case {
    char32_t cp;
    std::string bytes;
  };
  const Case cases[] = {
      {U'A', "A"},
      {U'é', "\xC3\xA9"},
      {U'═', "\xE2\x95\x90"},
      {U'😀', "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendUtf8(out, c.cp);
    EXPECT_EQ(out, c.bytes);
  }
}

TEST(Cp437Test, Utf8TextBecomesPcBytesWithEveryGlyph) {
  EXPECT_EQ(Utf8ToCp437("F1 ─ ▲↑►° é"), std::string("F1 \xC4 \x1E\x18\x10\xF8 \x82"));
  EXPECT_EQ(Utf8ToCp437(""), std::string());
  EXPECT_FALSE(Utf8ToCp437("tab\there"));         // no glyph for a tab character
  EXPECT_FALSE(Utf8ToCp437("\xE2\x95"));          // a character broken off
  EXPECT_FALSE(Utf8ToCp437("\xC3("));             // a bad continuation byte
  EXPECT_FALSE(Utf8ToCp437("\xF0\x9F\x98\x80"));  // not in the PC set
}

}  // namespace
}  // namespace kv::platform
