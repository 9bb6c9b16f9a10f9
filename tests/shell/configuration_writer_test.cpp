/*
 * Checks FormatConfiguration and FormatConfigurationReal, which write a Configuration as the text
 * the reader takes. Each field gets one CR LF line in reading order, texts are written as they
 * stand, integers plainly, and reals as the shortest text that reads back to the same value.
 * EveryLineSet fills every field, so a round trip through a file and LoadConfiguration, or through
 * ParseConfiguration, shows any field that was lost, shifted or cut.
 */
#include "shell/configuration_writer.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_machine.h"
#include "tests/support/same_configuration.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

// A value on every line, none of them the reader's defaults, with the texts' awkward
// cases: blanks kept at either end, the full width, "On " that counts as off.
Configuration EveryLineSet() {
  Configuration c;
  c.ownCall = " QQ1EME/PORT";
  c.ownGrid = "FN42LI";
  c.pageLength = 66;
  c.band = 432;
  c.defaultFrequency = " 10 ";
  c.position = {-33, -52, 7, -151, 12, 30};
  c.toneHz = 800;
  c.morseSpeed = 25;
  c.audioAlerts = "On ";
  c.skedAlert = "Off";
  c.display = "Mono";
  c.utcOffset = -10;
  c.searchDays = "Weekends";
  c.searchElevationLimit = 2.5L;
  c.searchMaxNrLimit = 0.1L;
  c.searchDgrdLimit = 12.345678901234567L;
  // Each key names a different program, so two swapped keys would show. Key 4 is 45 characters
  // long and key 20 is empty.
  for (int i = 0; i < kProgramKeyCount; ++i) {
    c.programKeys[i] = "C:\\TOOLS\\PROG" + std::to_string(i + 1) + ".EXE /ARG";
  }
  c.programKeys[3] = std::string(45, 'X');
  c.programKeys[19] = "";
  return c;
}

TEST(ConfigurationWriter, WritesTheFileLineByLine) {
  Configuration c = EveryLineSet();
  const std::string text = FormatConfiguration(c);
  const std::string start =
      " QQ1EME/PORT\r\nFN42LI\r\n66\r\n432\r\n 10 \r\n-33 -52 7 -151 12 30\r\n800\r\n"
      "25\r\nOn \r\nOff\r\nMono\r\n-10\r\nWeekends\r\n2.5\r\n0.1\r\n";
  EXPECT_EQ(text.substr(0, start.size()), start);
  // The count of '\n' equals kConfigurationLines, so every field, the empty last key included,
  // ends with its own line end.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kConfigurationLines);
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n") << "an empty last program key";
}

TEST(ConfigurationWriter, EveryLineReadsBackThroughLoadConfiguration) {
  testing::TempFolder folder;
  const Configuration written = EveryLineSet();
  // The text goes to disk and is loaded through m.pc, so the reader is the same one the program
  // uses.
  folder.Write(kConfigurationFile, FormatConfiguration(written));
  platform::headless::HeadlessMachine m;
  testing::ExpectSameConfiguration(written, LoadConfiguration(m.pc));
}

TEST(ConfigurationWriter, TextsAreCutAsTheReaderWouldTakeThem) {
  Configuration c = EveryLineSet();
  c.ownCall = "QQ1EMEPORTABLE";
  // A carriage return inside the display text: the reader takes "Color", and programKeys[1] below
  // shows that the later lines still line up.
  c.display = "Color\rMono";
  // A Ctrl+Z inside a key cuts that key's value there, but the reader still goes on to the next
  // lines.
  c.programKeys[0] = "EDIT.EXE\x1A rest";
  const Configuration read = ParseConfiguration(FormatConfiguration(c));
  EXPECT_EQ(read.ownCall, "QQ1EMEPORTAB");
  EXPECT_EQ(read.display, "Color");
  EXPECT_EQ(read.programKeys[0], "EDIT.EXE");
  EXPECT_EQ(read.programKeys[1], c.programKeys[1]) << "a Ctrl+Z must not end the file";
}

TEST(ConfigurationWriter, RealsAreTheShortestTextThatReadsBackExactly) {
  struct Case {
    engine::Real value;
    const char* text;
  };
  // Whole values are written with no decimal point and no trailing zeros.
  const Case cases[] = {{10, "10"}, {2.5L, "2.5"}, {0.1L, "0.1"}, {-3, "-3"}, {0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(FormatConfigurationReal(c.value), c.text);
  // Values that need many digits or an exponent: each text stays within 32 characters and parses
  // back to exactly the same value.
  for (engine::Real value : {1e-30L, 1e30L, 12.345678901234567L, 1.0L / 3}) {
    const std::string text = FormatConfigurationReal(value);
    EXPECT_LE(text.size(), 32u) << text;
    Configuration c = EveryLineSet();
    c.searchMaxNrLimit = value;
    EXPECT_EQ(ParseConfiguration(FormatConfiguration(c)).searchMaxNrLimit, value) << text;
  }
}

}  // namespace
}  // namespace kv::shell
