/*
 * Checks the terminal profile loaded from terminfo against the terminfo entries installed on the
 * machine. EntryStrings reads each listed key capability straight from an entry and restores the
 * caller's terminal afterwards. Decode runs a copy of a KeyDecoder over one byte string and
 * collects the keys it produces. The main test checks each entry string three ways: with the
 * decoder's built-in table alone, with the profile's strings added, and by finding the string in
 * the profile itself.
 */
#include "platform/terminal/terminfo_profile.h"

#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace kv::platform {
namespace {

// Builds the extended key form: a zero first member and the scan value, narrowed to 8 bits, as the
// second.
KeyWord Ext(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}

struct ExpectedKey {
  const char* capability;
  KeyWord key;
};

// Pairs each terminfo key capability with the key the decoder must produce for that capability's
// string.
const ExpectedKey kExpectedKeys[] = {
    {"kf1", Ext(59)},   {"kf2", Ext(60)},   {"kf3", Ext(61)},   {"kf4", Ext(62)},
    {"kf5", Ext(63)},   {"kf6", Ext(64)},   {"kf7", Ext(65)},   {"kf8", Ext(66)},
    {"kf9", Ext(67)},   {"kf10", Ext(68)},  {"kcuu1", Ext(72)}, {"kcud1", Ext(80)},
    {"kcub1", Ext(75)}, {"kcuf1", Ext(77)}, {"khome", Ext(71)}, {"kend", Ext(79)},
    {"kich1", Ext(82)}, {"kdch1", Ext(83)}, {"kpp", Ext(73)},   {"knp", Ext(81)},
};

// The entry's own strings, read here directly from terminfo.
std::vector<std::pair<std::string, KeyWord>> EntryStrings(const std::string& type) {
  std::vector<std::pair<std::string, KeyWord>> strings;
  // setupterm replaces cur_term, so the caller's terminal is saved here and put back below.
  TERMINAL* previous = cur_term;
  int error = 0;
  // If the entry cannot be loaded, the result is empty, so the caller's loop checks nothing for
  // that type.
  if (setupterm(type.c_str(), STDOUT_FILENO, &error) != 0) return strings;
  TERMINAL* loaded = cur_term;
  for (const ExpectedKey& expected : kExpectedKeys) {
    char* value = tigetstr(const_cast<char*>(expected.capability));
    // tigetstr returns null for an absent or cancelled capability and (char*)-1 for a name that is
    // not a string capability; neither has bytes to test.
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) {
      strings.emplace_back(value, expected.key);
    } else {
      ADD_FAILURE() << type << " lacks " << expected.capability;
    }
  }
  // The caller's terminal is restored before the loaded one is freed, so cur_term never points at
  // freed memory.
  set_curterm(previous);
  del_curterm(loaded);
  return strings;
}

// The decoder is taken by value, so the caller's learned decoder starts fresh for every string.
// Expire settles any bytes still held as a possible prefix, and only key results are kept.
std::vector<KeyWord> Decode(KeyDecoder decoder, const std::string& bytes) {
  decoder.Feed(bytes);
  decoder.Expire();
  std::vector<KeyWord> keys;
  while (auto input = decoder.Next()) {
    if (auto* key = std::get_if<KeyWord>(&*input)) keys.push_back(*key);
  }
  return keys;
}

// Each function, cursor and editing key string of these entries decodes to its PC key,
// by the built-in decoding alone and with the entry's strings added.
TEST(TerminfoProfileTest, KeyStringsOfCommonEntriesDecodeToTheirKeys) {
  for (const std::string type : {"xterm-256color", "tmux-256color", "screen-256color", "linux"}) {
    TerminfoProfile profile = LoadTerminfoProfile(type);
    ASSERT_TRUE(profile.known) << type;
    KeyDecoder learned;
    for (const auto& [bytes, key] : profile.keys) learned.AddKeyString(bytes, key);
    // Only the linux entry gets this setting.
    learned.SetF11F12AreShiftF1F2(type == "linux");
    for (const auto& [bytes, key] : EntryStrings(type)) {
      EXPECT_EQ(Decode(KeyDecoder{}, bytes), std::vector<KeyWord>{key})
          << type << " built-in " << ::testing::PrintToString(bytes);
      EXPECT_EQ(Decode(learned, bytes), std::vector<KeyWord>{key})
          << type << " learned " << ::testing::PrintToString(bytes);
      // The profile must list the exact pair the entry gives, not just some mapping that decodes
      // the same way.
      EXPECT_NE(std::find(profile.keys.begin(), profile.keys.end(), std::pair{bytes, key}),
                profile.keys.end())
          << type << " profile lacks " << ::testing::PrintToString(bytes);
    }
  }
}

TEST(TerminfoProfileTest, LinuxShiftTabComesFromTheEntry) {
  TerminfoProfile profile = LoadTerminfoProfile("linux");
  KeyDecoder learned;
  for (const auto& [bytes, key] : profile.keys) learned.AddKeyString(bytes, key);
  // Only the learned decoder is checked, so the key for ESC TAB has to come from the profile's
  // strings.
  EXPECT_EQ(Decode(learned, "\x1b\t"), std::vector<KeyWord>{Ext(15)});
}

TEST(TerminfoProfileTest, ColoursAndCursorStyle) {
  TerminfoProfile xterm = LoadTerminfoProfile("xterm-256color");
  EXPECT_EQ(xterm.colours, 256);
  EXPECT_TRUE(xterm.cursorStyle);
  TerminfoProfile linux = LoadTerminfoProfile("linux");
  EXPECT_EQ(linux.colours, 8);
  EXPECT_FALSE(linux.cursorStyle);
}

TEST(TerminfoProfileTest, UnknownTypeGivesAnEmptyProfile) {
  TerminfoProfile profile = LoadTerminfoProfile("kv-no-such-terminal");
  EXPECT_FALSE(profile.known);
  EXPECT_TRUE(profile.keys.empty());
  // An empty type name also counts as unknown.
  EXPECT_FALSE(LoadTerminfoProfile("").known);
}

}  // namespace
}  // namespace kv::platform
