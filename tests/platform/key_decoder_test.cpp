/*
 * Checks that KeyDecoder turns terminal input bytes into PC keyboard words, each a character and a
 * scan code, with character 0 for extended keys. Bytes go in with Feed and decoded inputs come out
 * one at a time from Next. Expire stands for the short pause after which a held, possibly
 * unfinished, sequence is settled. A decoded input is a variant that can also be a mouse report or
 * the kitty keyboard answer. The cases cover several terminals' sequences, bracketed paste, Alt
 * prefixes, UTF-8 and key strings added by the caller, which take precedence.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kv::platform {
namespace {

// An extended key: character 0 with the scan code, the form F-keys and cursor keys take.
KeyWord Ext(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}
// An ordinary key: the character together with the scan code of the key that types it.
KeyWord Chr(int ch, int scan) {
  return {static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(scan)};
}

// Takes inputs until Next has none left; it never calls Expire, so a held prefix stays inside the
// decoder.
std::vector<DecodedInput> DrainAll(KeyDecoder& decoder) {
  std::vector<DecodedInput> out;
  while (auto input = decoder.Next()) out.push_back(*input);
  return out;
}

// The keys of a complete burst of input, as after the short wait for more bytes.
std::vector<KeyWord> Keys(std::string_view bytes, KeyDecoder decoder = {}) {
  // Expiring right after Feed settles a trailing prefix such as a lone Esc. The decoder is taken
  // by value, so a configured decoder passed in by a caller stays unchanged for the next case.
  decoder.Feed(bytes);
  decoder.Expire();
  std::vector<KeyWord> keys;
  // Mouse reports and protocol answers are dropped here, since only key words are compared.
  for (const DecodedInput& input : DrainAll(decoder)) {
    if (auto* key = std::get_if<KeyWord>(&input)) keys.push_back(*key);
  }
  return keys;
}

struct KeyCase {
  const char* terminal;
  std::string bytes;
  KeyWord key;
};

// Each case must decode to exactly one key word; the terminal name and the printed bytes identify
// a failing case.
void ExpectEachDecodes(const std::vector<KeyCase>& cases, const KeyDecoder& decoder = {}) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Keys(c.bytes, decoder), std::vector<KeyWord>{c.key})
        << c.terminal << " " << ::testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, FunctionKeysOfCommonTerminals) {
  // F1 to F10 are 59 to 68; Shift adds 25, Ctrl 35 and Alt 45, and F11 and F12 are 133 and 134. In
  // xterm's Esc[1;5P the 5 stands for Ctrl, giving 59 + 35 = 94. The Linux console's Esc[25~ and
  // Esc[34~ are Shift+F3 (86) and Shift+F10 (93).
  ExpectEachDecodes({
      {"xterm", "\x1bOP", Ext(59)},      {"xterm", "\x1bOQ", Ext(60)},
      {"xterm", "\x1bOR", Ext(61)},      {"xterm", "\x1bOS", Ext(62)},
      {"xterm", "\x1b[15~", Ext(63)},    {"xterm", "\x1b[17~", Ext(64)},
      {"xterm", "\x1b[18~", Ext(65)},    {"xterm", "\x1b[19~", Ext(66)},
      {"xterm", "\x1b[20~", Ext(67)},    {"xterm", "\x1b[21~", Ext(68)},
      {"xterm", "\x1b[23~", Ext(133)},   {"xterm", "\x1b[24~", Ext(134)},
      {"xterm", "\x1b[1;2P", Ext(84)},   {"xterm", "\x1b[1;5P", Ext(94)},
      {"xterm", "\x1b[1;3P", Ext(104)},  {"xterm", "\x1b[1;2S", Ext(87)},
      {"xterm", "\x1b[15;2~", Ext(88)},  {"xterm", "\x1b[21;5~", Ext(103)},
      {"xterm", "\x1b[21;3~", Ext(113)}, {"xterm", "\x1b[24;2~", Ext(136)},
      {"VTE", "\x1b[1;2Q", Ext(85)},     {"VTE", "\x1b[18;5~", Ext(100)},
      {"konsole", "\x1bO2P", Ext(84)},   {"konsole", "\x1bO5Q", Ext(95)},
      {"kitty", "\x1b[13~", Ext(61)},    {"kitty", "\x1b[13;2~", Ext(86)},
      {"rxvt", "\x1b[11~", Ext(59)},     {"rxvt", "\x1b[14~", Ext(62)},
      {"linux", "\x1b[[A", Ext(59)},     {"linux", "\x1b[[E", Ext(63)},
      {"linux", "\x1b[25~", Ext(86)},    {"linux", "\x1b[34~", Ext(93)},
  });
}

TEST(KeyDecoderTest, CursorAndEditingKeysOfCommonTerminals) {
  // Cursor keys use the PC keypad codes: Home 71, Up 72, PgUp 73, Left 75, Right 77, End 79, Down
  // 80, PgDn 81, Ins 82 and Del 83. Their Ctrl and Alt forms have codes of their own rather than a
  // fixed offset, such as Ctrl+Home 119 and Alt+Up 152. Keypad Enter and keypad digits in
  // application mode come back as ordinary characters.
  ExpectEachDecodes({
      {"xterm", "\x1b[A", Ext(72)},     {"xterm", "\x1b[B", Ext(80)},
      {"xterm", "\x1b[C", Ext(77)},     {"xterm", "\x1b[D", Ext(75)},
      {"xterm", "\x1bOA", Ext(72)},     {"xterm", "\x1bOD", Ext(75)},
      {"xterm", "\x1b[H", Ext(71)},     {"xterm", "\x1b[F", Ext(79)},
      {"xterm", "\x1bOH", Ext(71)},     {"xterm", "\x1bOF", Ext(79)},
      {"xterm", "\x1b[2~", Ext(82)},    {"xterm", "\x1b[3~", Ext(83)},
      {"xterm", "\x1b[5~", Ext(73)},    {"xterm", "\x1b[6~", Ext(81)},
      {"xterm", "\x1b[1;5H", Ext(119)}, {"xterm", "\x1b[1;5F", Ext(117)},
      {"xterm", "\x1b[1;5D", Ext(115)}, {"xterm", "\x1b[1;5C", Ext(116)},
      {"xterm", "\x1b[5;5~", Ext(132)}, {"xterm", "\x1b[6;5~", Ext(118)},
      {"xterm", "\x1b[1;3A", Ext(152)}, {"xterm", "\x1b[3;5~", Ext(147)},
      {"xterm", "\x1b[Z", Ext(15)},     {"xterm", "\x1b[E", Ext(76)},
      {"xterm", "\x1bOM", Chr(13, 28)}, {"xterm", "\x1bOq", Chr('1', 2)},
      {"tmux", "\x1b[1~", Ext(71)},     {"tmux", "\x1b[4~", Ext(79)},
      {"rxvt", "\x1b[7~", Ext(71)},     {"rxvt", "\x1b[8~", Ext(79)},
      {"rxvt", "\x1b\x1b[A", Ext(152)}, {"linux", "\x1b[A", Ext(72)},
  });
}

TEST(KeyDecoderTest, PlainBytesAreCharactersWithTheirScanCodes) {
  // The scan code is that of the key that types the byte, so a Ctrl letter shares its letter's
  // code: Ctrl+C is 3 with 0x2E. DEL and BS both give Backspace as character 8, and a NUL byte
  // becomes the extended key 3.
  ExpectEachDecodes({
      {"any", "a", Chr('a', 0x1E)},
      {"any", "A", Chr('A', 0x1E)},
      {"any", "1", Chr('1', 0x02)},
      {"any", " ", Chr(' ', 0x39)},
      {"any", "\r", Chr(13, 0x1C)},
      {"any", "\n", Chr(10, 0x1C)},
      {"any", "\t", Chr(9, 0x0F)},
      {"any", "\x7f", Chr(8, 0x0E)},
      {"any", "\x08", Chr(8, 0x0E)},
      {"any", "\x01", Chr(1, 0x1E)},
      {"any", "\x1a", Chr(26, 0x2C)},
      {"any", "\x03", Chr(3, 0x2E)},
      {"any", std::string(1, '\0'), Ext(3)},
      {"any", "\x1d", Chr(0x1D, 0x1B)},
  });
}

// Bracketed paste: what stands between the markers is text, never a key sequence. Line
// ends are Enter (CR LF once), Tab is Tab, other control bytes are dropped.
struct PasteCase {
  const char* name;
  std::vector<std::string> reads;  // bytes as they arrive, the short wait expiring between
  std::vector<KeyWord> keys;
};

// Lets gtest print a paste case by its name instead of its bytes.
void PrintTo(const PasteCase& c, std::ostream* os) {
  *os << c.name;
}

class PastedText : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, ArrivesAsTypedCharacters) {
  // Each read is fed, expired and drained in turn, so paste mode, split markers and split UTF-8
  // must all outlast an Expire. At the end nothing may be held, which shows that the closing
  // marker ended paste mode.
  KeyDecoder decoder;
  std::vector<KeyWord> keys;
  for (const std::string& bytes : GetParam().reads) {
    decoder.Feed(bytes);
    decoder.Expire();
    for (const DecodedInput& input : DrainAll(decoder)) {
      if (auto* key = std::get_if<KeyWord>(&input)) keys.push_back(*key);
    }
  }
  EXPECT_EQ(keys, GetParam().keys);
  EXPECT_FALSE(decoder.AwaitingMore());
}

const KeyWord kEnterKey = Chr(13, 28);

// Inside a paste the Esc is dropped as a control byte, leaving [A as text, and the Esc x after the
// closing marker is Alt+X (45) again. A CR whose LF comes in the next read still gives one Enter.
// The split é arrives as PC character 130 with scan code 0.
INSTANTIATE_TEST_SUITE_P(
    KeyDecoderTest, PastedText,
    ::testing::Values(
        PasteCase{"EscAndSequencesAreText",
                  {"\x1b[200~a\x1b[Ab\x1b[201~\x1bx"},
                  {Chr('a', 0x1E), Chr('[', 0x1A), Chr('A', 0x1E), Chr('b', 0x30), Ext(45)}},
        PasteCase{"LineEndsAndTabs",
                  {"\x1b[200~1\r\n2\n3\r", "\n4\t\x1b[201~"},
                  {Chr('1', 2), kEnterKey, Chr('2', 3), kEnterKey, Chr('3', 4), kEnterKey,
                   Chr('4', 5), Chr(9, 0x0F)}},
        PasteCase{"ControlBytesDropped", {"\x1b[200~a\x03\x1a\x7f\x1b[201~"}, {Chr('a', 0x1E)}},
        PasteCase{"MarkersSplitAcrossReads",
                  {"\x1b[200~ab\x1b[20", "1~c"},
                  {Chr('a', 0x1E), Chr('b', 0x30), Chr('c', 0x2E)}},
        PasteCase{"Utf8SplitAcrossReads", {"\x1b[200~\xc3", "\xa9\x1b[201~"}, {Chr(0x82, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoderTest, EscBeforeAKeyIsAlt) {
  // Esc followed by a key means Alt with that key, and a letter gives the same Alt code in either
  // case (x and X are both 45). Digits start at 120 for 1, so 0 is 129. Esc with Backspace or
  // Enter gives that key's scan code as an extended key, while Esc with Tab gives 165.
  ExpectEachDecodes({
      {"xterm", "\x1bq", Ext(16)},
      {"xterm", "\x1bt", Ext(20)},
      {"xterm",
       "\x1b"
       "a",
       Ext(30)},
      {"xterm", "\x1bs", Ext(31)},
      {"xterm", "\x1bh", Ext(35)},
      {"xterm", "\x1bl", Ext(38)},
      {"xterm", "\x1bx", Ext(45)},
      {"xterm",
       "\x1b"
       "b",
       Ext(48)},
      {"xterm", "\x1bp", Ext(25)},
      {"xterm", "\x1bX", Ext(45)},
      {"xterm",
       "\x1b"
       "1",
       Ext(120)},
      {"xterm",
       "\x1b"
       "0",
       Ext(129)},
      {"xterm", "\x1b\x7f", Ext(14)},
      {"xterm", "\x1b\t", Ext(165)},
      {"xterm", "\x1b\r", Ext(28)},
  });
}

TEST(KeyDecoderTest, ModifyOtherKeysAndKittyKeys) {
  // xterm's CSI 27;mod;code~ and kitty's CSI code;mod u both name the key by codepoint and
  // modifiers. Ctrl with a letter gives the control character with the letter's scan code, Alt
  // with a letter gives the Alt code, and Ctrl+Tab gives 148. Kitty's numbers above 57000 decode
  // too, so 57399 gives the digit 0 and 57419 gives Up.
  ExpectEachDecodes({
      {"xterm modifyOtherKeys", "\x1b[27;5;99~", Chr(3, 0x2E)},
      {"xterm modifyOtherKeys", "\x1b[27;2;13~", Chr(13, 0x1C)},
      {"xterm modifyOtherKeys", "\x1b[27;3;97~", Ext(30)},
      {"xterm modifyOtherKeys", "\x1b[27;5;9~", Ext(148)},
      {"kitty", "\x1b[27u", Chr(27, 1)},
      {"kitty", "\x1b[99;5u", Chr(3, 0x2E)},
      {"kitty", "\x1b[120;3u", Ext(45)},
      {"kitty", "\x1b[97;5u", Chr(1, 0x1E)},
      {"kitty", "\x1b[104;3:1u", Ext(35)},
      {"kitty", "\x1b[104;3:2u", Ext(35)},  // a repeat counts as a press
      {"kitty", "\x1b[9;2u", Ext(15)},
      {"kitty", "\x1b[13;5u", Chr(10, 0x1C)},
      {"kitty", "\x1b[57399u", Chr('0', 0x0B)},
      {"kitty", "\x1b[57414u", Chr(13, 0x1C)},
      {"kitty", "\x1b[57419u", Ext(72)},
      {"kitty", "\x1b[57423;5u", Ext(119)},
      {"kitty", "\x1b[233u", Chr(130, 0)},
  });
  // Releases, lone modifier keys and keys the PC cannot type give nothing.
  EXPECT_TRUE(Keys("\x1b[97;5:3u").empty());
  EXPECT_TRUE(Keys("\x1b[57441;2u").empty());
  EXPECT_TRUE(Keys("\x1b[8364u").empty());
}

TEST(KeyDecoderTest, LoneEscWaitsForTheShortPause) {
  // A lone Esc could start a sequence, so it is held with AwaitingMore true until Expire. Only
  // then does it come out as the Escape key, 27 with scan code 1.
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_TRUE(DrainAll(decoder).empty());
  EXPECT_TRUE(decoder.AwaitingMore());
  decoder.Expire();
  EXPECT_FALSE(decoder.AwaitingMore());
  ASSERT_EQ(DrainAll(decoder), std::vector<DecodedInput>{Chr(27, 1)});
}

TEST(KeyDecoderTest, HeldPrefixesOnExpiry) {
  EXPECT_EQ(Keys("\x1b["), std::vector<KeyWord>{Ext(0x1A)});  // Alt+[
  EXPECT_EQ(Keys("\x1bO"), std::vector<KeyWord>{Ext(0x18)});  // Alt+O
  EXPECT_EQ(Keys("\x1b\x1b"), std::vector<KeyWord>{Ext(1)});  // Alt+Esc
  EXPECT_TRUE(Keys("\x1b[1;5").empty());                      // broken off: nothing typed
}

TEST(KeyDecoderTest, SequencesSplitAcrossReadsWaitForTheirEnd) {
  KeyDecoder decoder;
  // No Expire comes between the parts, so nothing may come out until the final H completes
  // Ctrl+Home (119); a UTF-8 lead byte is likewise held until its continuation byte arrives.
  for (std::string_view part : {"\x1b", "[", "1;", "5", "H"}) {
    EXPECT_TRUE(DrainAll(decoder).empty());
    decoder.Feed(part);
  }
  EXPECT_EQ(DrainAll(decoder), std::vector<DecodedInput>{Ext(119)});

  decoder.Feed("\xC3");
  EXPECT_TRUE(DrainAll(decoder).empty());
  decoder.Feed("\xA9");
  EXPECT_EQ(DrainAll(decoder), std::vector<DecodedInput>{Chr(130, 0)});
}

TEST(KeyDecoderTest, SeveralKeysInOneRead) {
  // The trailing lone Esc becomes the Escape key only because Keys expires the pause after
  // feeding.
  EXPECT_EQ(Keys("ab\x1b[A\r\x1bOP\x1b"),
            (std::vector<KeyWord>{Chr('a', 0x1E), Chr('b', 0x30), Ext(72), Chr(13, 0x1C), Ext(59),
                                  Chr(27, 1)}));
  // A sequence broken off by another one loses only itself.
  EXPECT_EQ(Keys("\x1b[1;\x1b[B"), std::vector<KeyWord>{Ext(80)});
  // Answers the frontend does not ask for, or does not use, type nothing.
  EXPECT_EQ(Keys("\x1b[?62;22cx\x1b[I"), std::vector<KeyWord>{Chr('x', 0x2D)});
}

TEST(KeyDecoderTest, Utf8InputMapsToThePcSet) {
  // Decoded codepoints map to the PC character set with scan code 0, and those outside it give
  // nothing. A lead byte followed by a byte that cannot continue it is dropped, and that byte is
  // decoded on its own. Stray 0xFF and 0x80 bytes are skipped.
  EXPECT_EQ(Keys("\xC3\xA9"), std::vector<KeyWord>{Chr(130, 0)});      // é
  EXPECT_EQ(Keys("\xE2\x95\x90"), std::vector<KeyWord>{Chr(205, 0)});  // ═
  EXPECT_EQ(Keys("\xC2\xB0"), std::vector<KeyWord>{Chr(248, 0)});      // °
  EXPECT_TRUE(Keys("\xE2\x82\xAC").empty());                           // € has no PC code
  EXPECT_TRUE(Keys("\xF0\x9F\x98\x80").empty());                       // nor has an emoji
  EXPECT_TRUE(Keys("\xE2\x98\xBA").empty());                           // ☺ never types Ctrl+A
  EXPECT_EQ(Keys("\xC3"
                 "A"),
            std::vector<KeyWord>{Chr('A', 0x1E)});  // broken: lead dropped
  EXPECT_EQ(Keys("\xFF\x80z"), std::vector<KeyWord>{Chr('z', 0x2C)});
}

TEST(KeyDecoderTest, SgrMouseReports) {
  struct Case {
    std::string bytes;
    MouseReport report;
  };
  // The expected report holds the button code, column, row, a press flag, a motion flag and the
  // modifiers. A lowercase m is a release, and 16 in the code is Ctrl, moved into the modifiers.
  // 32 marks motion, so 35 becomes code 3 with motion set, while wheel codes 64 and 65 pass
  // through unchanged.
  const Case cases[] = {
      {"\x1b[<0;10;5M", {0, 10, 5, true, false, 0}},
      {"\x1b[<0;10;5m", {0, 10, 5, false, false, 0}},
      {"\x1b[<2;80;25M", {2, 80, 25, true, false, 0}},
      {"\x1b[<64;3;4M", {64, 3, 4, true, false, 0}},
      {"\x1b[<65;3;4M", {65, 3, 4, true, false, 0}},
      {"\x1b[<16;1;1M", {0, 1, 1, true, false, kCtrl}},
      {"\x1b[<35;120;2M", {3, 120, 2, true, true, 0}},
  };
  for (const Case& c : cases) {
    // A complete report needs no Expire to come out.
    KeyDecoder decoder;
    decoder.Feed(c.bytes);
    EXPECT_EQ(DrainAll(decoder), std::vector<DecodedInput>{c.report})
        << ::testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoderTest, KittyProtocolAnswerIsReported) {
  KeyDecoder decoder;
  // Kitty's answer to the keyboard protocol query comes out as a KittyKeyboardReply and types no
  // key.
  decoder.Feed("\x1b[?0u");
  EXPECT_EQ(DrainAll(decoder), std::vector<DecodedInput>{KittyKeyboardReply{}});
}

TEST(KeyDecoderTest, TerminalKeyStringsWinOverBuiltInDecoding) {
  KeyDecoder decoder;
  // Added key strings are matched before the built-in decoding, so here Esc Tab is Shift+Tab,
  // while a default decoder still reads it as Alt+Tab; sequences without an entry decode as usual.
  decoder.AddKeyString("\x1b\t", Ext(15));  // the Linux console's Shift+Tab
  decoder.AddKeyString("\x1b[[Z", Ext(60));
  EXPECT_EQ(Keys("\x1b\t", decoder), std::vector<KeyWord>{Ext(15)});
  EXPECT_EQ(Keys("\x1b[[Z", decoder), std::vector<KeyWord>{Ext(60)});
  EXPECT_EQ(Keys("\x1b\t"), std::vector<KeyWord>{Ext(165)});
  EXPECT_EQ(Keys("\x1b[A", decoder), std::vector<KeyWord>{Ext(72)});
}

TEST(KeyDecoderTest, LinuxConsoleShiftF1F2) {
  KeyDecoder decoder;
  // With this set, the sequences that otherwise mean F11 and F12 read as Shift+F1 (84) and
  // Shift+F2 (85).
  decoder.SetF11F12AreShiftF1F2(true);
  EXPECT_EQ(Keys("\x1b[23~", decoder), std::vector<KeyWord>{Ext(84)});
  EXPECT_EQ(Keys("\x1b[24~", decoder), std::vector<KeyWord>{Ext(85)});
  EXPECT_EQ(Keys("\x1b[23~"), std::vector<KeyWord>{Ext(133)});
}

}  // namespace
}  // namespace kv::platform
