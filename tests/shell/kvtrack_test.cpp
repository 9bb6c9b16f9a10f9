/*
 * Runs the whole program on a headless machine from a temporary station folder that holds the demo
 * directory, with keys scripted in advance. Each test checks what the run leaves behind: the exit
 * code, the final screen, the sound spans and the files. Run calls RunKvtrack, then shuts the
 * machine down so the final screen is captured. The cases cover the title screen, the normal Alt+X
 * exit with its thanks box, error codes for missing or unreadable files, a user break, and the
 * restart after the configuration program.
 */
#include "shell/kvtrack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/headless_machine.h"
#include "shell/title_screen.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

// Extended scan code for Alt+X, passed to ExtendedKey.
constexpr std::uint8_t kAltX = 45;

std::string SampleConfiguration() {
  std::string text =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 21 0 71 3 0\r\n700\r\n20\r\n"
      "On\r\nOn\r\nColor\r\n5\r\nAll\r\n10\r\n1\r\n3\r\n";
  // Sixteen fixed lines, then twenty empty ones.
  for (int i = 0; i < 20; ++i) text += "\r\n";
  return text;
}

std::string FinalRow(const HeadlessMachine& m, int row) {
  std::string text;
  // Reads one row of the screen as it stood after the run, columns 1 to 80.
  for (int c = 1; c <= 80; ++c) text += static_cast<char>(m.script.FinalScreen().Char(c, row));
  return text;
}

std::string SampleDirectory() {
  std::ifstream in(std::string(KV_SOURCE_DIR) + "/data/demo/KV3_DIR.DAT", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KvtrackTest : public ::testing::Test {
 protected:
  KvtrackTest() { folder.Write("KV3_DIR.DAT", SampleDirectory()); }
  int Run() {
    const int code = RunKvtrack(m.pc, {"kvtrack"});
    m.pc.Shutdown();
    return code;
  }
  testing::TempFolder folder;
  // The machine's clock starts at 07:00 on the first day of 2000.
  HeadlessMachine m{{2000, 1, 1, 6, 7, 0, 0, 0}};
};

TEST(TitleScreen, PanelArtAndTagline) {
  HeadlessMachine m;
  // A small window is set first; the title screen must leave the full 80 by 25 window in place.
  m.pc.console.Window(5, 5, 10, 10);
  ShowTitleScreen(m.pc);
  EXPECT_EQ(m.Row(1), std::string(80, ' '));
  EXPECT_EQ(m.Row(2).substr(0, 4), "   \xB0");
  EXPECT_EQ(m.Row(2).substr(3, 75), std::string(75, '\xB0'));
  EXPECT_EQ(m.Row(24).substr(3, 75), std::string(75, '\xB0'));
  EXPECT_EQ(m.Row(15).substr(0, 6), "   \xB0\xB0 ");
  EXPECT_EQ(m.Row(15).substr(75, 5), " \xB0\xB0  ");
  EXPECT_NE(m.Row(10).find("ver 3.06"), std::string::npos);
  EXPECT_NE(m.Row(7).find('\xDB'), std::string::npos);
  EXPECT_EQ(m.Row(22).substr(16, 48), "Moon / Sun / Star Tracking   with  \"Sked Search\"");
  EXPECT_EQ(m.AttrAt(17, 22), 0x07);
  EXPECT_EQ(m.pc.console.Window(), (platform::WindowRect{1, 1, 80, 25}));
}

TEST_F(KvtrackTest, MainScreenThenAltXEndsWithTheThanksBox) {
  folder.Write("KV_CFG.DAT", SampleConfiguration());
  // A leftover swap file, which the exit is expected to delete.
  folder.Write("KV_SWAP.$$$", "left over");
  m.script.ExtendedKey(kAltX);
  EXPECT_EQ(Run(), 0);

  // What the operator saw while the program waited: the tracking console.
  const platform::TextScreen& shown = m.script.Presented();
  EXPECT_EQ(shown.Char(25, 1), 'K');
  EXPECT_EQ(shown.Char(4, 4), 'Q');
  EXPECT_TRUE(shown.cursorShape.Hidden());

  EXPECT_EQ(FinalRow(m, 9).substr(24, 30), std::string(30, '\xDC'));
  EXPECT_EQ(FinalRow(m, 10).substr(24, 30), "\xDB Thanks for using KELVORA ! \xDB");
  EXPECT_EQ(FinalRow(m, 11).substr(24, 30), "\xDB     73 and GL de QQ0QQ     \xDB");
  EXPECT_EQ(FinalRow(m, 12).substr(24, 30), std::string(30, '\xDF'));
  EXPECT_EQ(m.script.FinalScreen().Attr(30, 10), 0x08);
  EXPECT_EQ(m.script.FinalScreen().cursorRow, 24);
  EXPECT_FALSE(m.script.FinalScreen().cursorShape.Hidden());
  EXPECT_FALSE(folder.Exists("KV_SWAP.$$$"));
}

TEST_F(KvtrackTest, MissingConfigurationEndsWith499) {
  EXPECT_EQ(Run(), 499);
  // A process exit status keeps only the low 8 bits, so 499 is seen outside as 243.
  EXPECT_EQ(499 % 256, 243);
  // Exactly one sound span is expected on this error.
  EXPECT_EQ(m.speaker.Spans(), (std::vector<SoundSpan>{{900, 700}}));
  EXPECT_EQ(FinalRow(m, 1).substr(0, 28), "KELVORA terminated on error.");
  EXPECT_EQ(FinalRow(m, 2).substr(0, 32), "KV_CFG.DAT missing or corrupted.");
}

TEST_F(KvtrackTest, UnreadableFieldEndsWithTheRunTimeError) {
  std::string config = SampleConfiguration();
  config.replace(config.find("700"), 3, "loud");
  folder.Write("KV_CFG.DAT", config);
  EXPECT_EQ(Run(), 106);
  EXPECT_EQ(FinalRow(m, 1).substr(0, 28), "KELVORA terminated on error.");
  EXPECT_NE(FinalRow(m, 2).find("KV_CFG.DAT line 7"), std::string::npos) << FinalRow(m, 2);
}

TEST_F(KvtrackTest, MissingDirectoryEndsWith503) {
  folder.Write("KV_CFG.DAT", SampleConfiguration());
  std::filesystem::remove(folder.Path() / "KV3_DIR.DAT");
  // Esc answers the not-found notice. Without it the run would wait for a key the script does not
  // have.
  m.script.Key(27);  // the not-found notice waits for a key
  EXPECT_EQ(Run(), 503);
  EXPECT_EQ(FinalRow(m, 1).substr(0, 28), "KELVORA terminated on error.");
  EXPECT_EQ(FinalRow(m, 2).substr(0, 32), "KV_DIR.DAT missing or corrupted.");
}

TEST_F(KvtrackTest, UserBreakEndsSilentlyWith255) {
  folder.Write("KV_CFG.DAT", SampleConfiguration());
  m.script.Break();
  EXPECT_EQ(Run(), 255);
  // Every row is blank: a break leaves neither error nor thanks text.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(FinalRow(m, row), std::string(80, ' ')) << row;
}

TEST_F(KvtrackTest, OtherKeysDoNotEndTheProgram) {
  folder.Write("KV_CFG.DAT", SampleConfiguration());
  // Typed text, F1 and Esc are all consumed without ending the run. Only the final Alt+X ends it,
  // and the script must be used up.
  m.script.Type("x");
  m.script.ExtendedKey(59);
  m.script.Key(27);
  m.script.ExtendedKey(kAltX);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.script.Finished());
}

TEST_F(KvtrackTest, AfterTheConfigurationProgramTheStartUpRepeatsFromTheTitle) {
  folder.Write("KV_CFG.DAT", SampleConfiguration());
  // The configuration program, found in the station folder first: it changes the call.
  folder.Write("KVCFG.EXE", "#!/bin/sh\nsed -i '1s/QQ1EME/QQ2NEW/' KV_CFG.DAT\n");
  std::filesystem::permissions(folder.Path() / "KVCFG.EXE", std::filesystem::perms(0755));
  m.script.ExtendedKey(68);  // F10
  m.script.Key('1');
  m.script.Key(27);  // leaves the menu: the restart
  m.script.ExtendedKey(kAltX);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.script.Finished());
  // One hand-over, for the configuration program.
  EXPECT_EQ(m.script.LendCount(), 1);
  // The main screen was drawn again from the new configuration.
  const platform::TextScreen& shown = m.script.Presented();
  std::string call;
  // Columns 4 to 9 of row 4 hold the station 1 call.
  for (int c = 4; c < 10; ++c) call += static_cast<char>(shown.Char(c, 4));
  EXPECT_EQ(call, "QQ2NEW");
}

}  // namespace
}  // namespace kv::shell
