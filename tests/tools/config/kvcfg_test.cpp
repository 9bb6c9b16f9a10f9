/*
 * Runs the kvcfg companion program on a headless machine inside a temporary folder, with its keys
 * scripted ahead. The tests fill a new form and change one line of an existing file. They also
 * leave with and without changes, enter wrong values, hit a full disk while saving and open a file
 * that cannot be read. Afterwards they read KV_CFG.DAT back through LoadConfiguration or compare
 * its bytes, and look at what the screen showed.
 */
#include "tools/config/kvcfg.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_ops.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/same_configuration.h"
#include "tests/support/temp_folder.h"
#include "tools/common/companion_run.h"

namespace kv::config {
namespace {

using platform::headless::HeadlessMachine;
using platform::key::kBackspace;
using platform::key::kEnter;
using platform::key::kEsc;

class KvcfgTest : public ::testing::Test {
 protected:
  // Keys must be queued before Run. The result is kvcfg's exit code.
  int Run() { return companion::RunCompanion(m.pc, {"kvcfg"}, RunKvcfg, KvcfgExitHandler); }
  // Empties the current entry (its cursor stands at the end) and types a new text and Enter.
  void Replace(const std::string& text, int erase = 12) {
    // The default of 12 empties entries of up to 12 characters. Empty entries take 0, and
    // 3-character numbers take 3.
    for (int i = 0; i < erase; ++i) m.script.Key(kBackspace);
    m.script.Type(text);
    m.script.Key(kEnter);
  }
  void Key(std::uint8_t ch) { m.script.Key(ch); }
  void Extended(std::uint8_t scan) { m.script.ExtendedKey(scan); }
  shell::Configuration Load() { return shell::LoadConfiguration(m.pc); }
  std::string HelpLine() const {
    std::string text;
    // Row 24 of the presented screen is the help line.
    for (int c = 1; c <= 80; ++c) text += static_cast<char>(m.script.Presented().Char(c, 24));
    return text;
  }

  testing::TempFolder folder;
  HeadlessMachine m;
};

TEST_F(KvcfgTest, EveryLineTypedIntoANewFormReadsBackThroughLoadConfiguration) {
  // Typed in lower case, the call and the grid are saved in upper case.
  m.script.Type("qq9cfg\r");
  m.script.Type("jo01aa\r");
  Replace("66");
  // Space steps to the next choice; from a new form, one step gives 432.
  Key(' ');  // band 432
  Key(kEnter);
  Replace("010");
  Replace("33 52 7 s");
  Replace("151 12 30 E");
  Replace("800");
  Replace("25");
  Key(' ');  // audio alerts off
  Key(kEnter);
  Key(kEnter);                       // sked alert stays on
  // Right arrow moves the display choice to Mono.
  Extended(platform::scan::kRight);  // mono
  Key(kEnter);
  Replace("-10");
  Key(' ');  // weekends
  Key(kEnter);
  Replace("2.5");
  Replace("0.5");
  Replace("9.5");
  for (int key = 0; key < shell::kProgramKeyCount; ++key) {
    // A new form's program key entries are empty, so there is nothing to erase.
    Replace("C:\\TOOLS\\P" + std::to_string(key) + ".EXE /X", 0);
  }
  // F10 saves, and kvcfg then ends with 0 and no keys left over.
  Extended(platform::scan::kF10);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.script.Finished());

  shell::Configuration expected;
  expected.ownCall = "QQ9CFG";
  expected.ownGrid = "JO01AA";
  expected.pageLength = 66;
  expected.band = 432;
  expected.defaultFrequency = "010";
  expected.position = {-33, 52, 7, -151, 12, 30};
  expected.toneHz = 800;
  expected.morseSpeed = 25;
  expected.audioAlerts = "Off";
  expected.skedAlert = "On";
  expected.display = "Mono";
  expected.utcOffset = -10;
  expected.searchDays = "Weekends";
  expected.searchElevationLimit = 2.5L;
  expected.searchMaxNrLimit = 0.5L;
  expected.searchDgrdLimit = 9.5L;
  for (int key = 0; key < shell::kProgramKeyCount; ++key) {
    expected.programKeys[key] = "C:\\TOOLS\\P" + std::to_string(key) + ".EXE /X";
  }
  testing::ExpectSameConfiguration(expected, Load());
  // With no earlier file there is nothing to back up.
  EXPECT_FALSE(folder.Exists("KV_CFG.BAK"));
  EXPECT_EQ(m.Row(1).substr(0, 19), "KV_CFG.DAT written.");
}

TEST_F(KvcfgTest, ChangingOneLineKeepsTheOthersAndTheOldFileAsBackup) {
  std::string file =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 21 0 71 3 0\r\n700\r\n20\r\nOn\r\n"
      "On\r\nColor\r\n5\r\nWeekends\r\n10\r\n1\r\n3\r\nEDIT.EXE LOG.KV\r\n";
  // The remaining program key lines are empty.
  for (int i = 0; i < 19; ++i) file += "\r\n";
  folder.Write("KV_CFG.DAT", file);
  for (int i = 0; i < 7; ++i) Extended(platform::scan::kDown);  // to the Morse tone
  // Three backspaces erase "700".
  Replace("900", 3);
  Extended(platform::scan::kF10);
  EXPECT_EQ(Run(), 0);

  // The backup holds the earlier file byte for byte.
  EXPECT_EQ(folder.Read("KV_CFG.BAK"), file);
  shell::Configuration expected = shell::ParseConfiguration(file);
  expected.toneHz = 900;
  testing::ExpectSameConfiguration(expected, Load());
  EXPECT_EQ(m.Row(1).substr(0, 55), "KV_CFG.DAT written; the previous version is KV_CFG.BAK.");
}

TEST_F(KvcfgTest, LeavingWithChangesAsksFirst) {
  folder.Write("KV_CFG.DAT", "QQ1EME\r\n");
  // Typing X into the call entry changes the form.
  m.script.Type("X");
  Key(kEsc);
  // After 'n' the form stays open; the next Esc and 'y' leave without saving.
  Key('n');  // stay
  Key(kEsc);
  Key('y');
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(folder.Read("KV_CFG.DAT"), "QQ1EME\r\n");
  EXPECT_TRUE(m.EverShowed("Leave without saving the changes? (Y/n)"));
  EXPECT_FALSE(folder.Exists("KV_CFG.BAK"));

  // Typing and taking it back again is no change.
  m.script.Type("X");
  // Backspace takes the X away, so the form matches the file again and Esc leaves without a
  // question. Finished shows that no key was left over for one.
  Key(kBackspace);
  Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.script.Finished());
}

TEST_F(KvcfgTest, WrongEntriesAreRefusedWithTheirReason) {
  m.script.Type("QQ1EMEPORTAB");  // the call's 12 characters
  m.script.Type("L");             // a 13th: refused with the short tone
  Extended(platform::scan::kHome);
  // Home, then 12 Del, empty the call.
  for (int i = 0; i < 12; ++i) Extended(platform::scan::kDel);
  Extended(platform::scan::kF10);  // no call: line 1 is shown with its reason
  Key(kEsc);                       // nothing changed: no question
  EXPECT_EQ(Run(), 0);
  // The first span is the refusal tone for the 13th character.
  EXPECT_EQ(m.speaker.Spans().front().hz, 400);
  EXPECT_TRUE(m.EverShowed("Line 1: The call is needed"));
  // The refused save wrote no file.
  EXPECT_FALSE(folder.Exists("KV_CFG.DAT"));

  m.script.Type("QQ1EME\r");
  Extended(platform::scan::kDown);  // the grid may be left untouched until saving
  // "2x" is refused with its reason, "A whole number from 20 to 255."
  Replace("2x", 3);                 // page length
  Replace("100", 3);                // refused above, so the entry is still current
  // Saving now fails on the empty grid. The call has changed, so Esc asks, and 'y' leaves.
  Extended(platform::scan::kF10);
  Key(kEsc);
  Key('y');
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.EverShowed("A whole number from 20 to 255."));
  EXPECT_TRUE(m.EverShowed("Line 2: A grid square of 4 or 6 characters"));
}

TEST_F(KvcfgTest, AFailedSaveLeavesTheOldFileAndStaysInTheForm) {
  const std::string file =
      "QQ1EME\r\nFN42\r\n60\r\n144\r\n100\r\n42 21 0 71 3 0\r\n700\r\n20\r\n"
      "On\r\nOn\r\nColor\r\n5\r\nAll\r\n10\r\n1\r\n3\r\n";
  folder.Write("KV_CFG.DAT", file);
  Extended(platform::scan::kF10);
  Key(kEsc);
  Key('y');
  {
    // The limit ends with this block, so the file reads after it are not limited.
    const testing::FileSizeLimit limit(40);  // the disk fills up at the third line
    EXPECT_EQ(Run(), 0);
  }
  // The message names the temporary file whose write failed and its error text.
  EXPECT_TRUE(m.EverShowed("KV_CFG.DAT is unchanged: KV_CFG.TMP: File too large."));
  EXPECT_EQ(folder.Read("KV_CFG.DAT"), file);
  // The half-written temporary file is removed.
  EXPECT_FALSE(platform::NameExists("KV_CFG.TMP"));
  EXPECT_FALSE(folder.Exists("KV_CFG.BAK"));
}

TEST_F(KvcfgTest, AnUnreadableFileIsNamedAndKeptUntilSaved) {
  folder.Write("KV_CFG.DAT", "QQ1EME\r\nFN42\r\nsixty\r\n");
  // Nothing changed, so Esc alone leaves.
  Key(kEsc);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(m.EverShowed("KV_CFG.DAT line 3: a whole number"));
  // The unreadable file is still on disk byte for byte.
  EXPECT_EQ(folder.Read("KV_CFG.DAT"), "QQ1EME\r\nFN42\r\nsixty\r\n");
}

}  // namespace
}  // namespace kv::config
