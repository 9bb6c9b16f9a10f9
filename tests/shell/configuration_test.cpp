/*
 * Checks ParseConfiguration and LoadConfiguration against the configuration text, which holds one
 * field per line. Texts are cut to a fixed width with their blanks kept. Keyword fields count only
 * on an exact, case-sensitive match. Numbers skip leading blanks and tabs and ignore the rest of
 * their line, and they also skip empty lines, so an empty line shifts every later value. An
 * unreadable number raises platform::ReadError with its line counted from 1, and LoadConfiguration
 * turns it into an exit naming the file and line. Anything under the file name that cannot be read
 * as a normal file ends in a 900 Hz tone and exit code 499.
 */
#include "shell/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/headless/headless_machine.h"
#include "platform/program_exit.h"
#include "platform/text_reader.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using platform::headless::HeadlessMachine;
using platform::headless::SoundSpan;

// The 36 lines of a configuration, to be changed line by line in each case.
std::vector<std::string> SampleLines() {
  // Fields in order: call, grid, page length, band, frequency, the six position numbers on one
  // line, tone, speed, audio alerts, sked alert, display, UTC offset, search days, then the
  // elevation, maxNr and dgrd limits.
  std::vector<std::string> lines = {"QQ1EME", "FN42", "60",  "144", "100",   "42 21 0 71 3 0",
                                    "700",    "20",   "On",  "On",  "Color", "5",
                                    "All",    "10",   "1.5", "3"};
  // One empty line follows for each program key, so index 16 is the first key.
  for (int i = 0; i < kProgramKeyCount; ++i) lines.push_back("");
  lines[16] = "C:\\TOOLS\\EDIT.EXE LOG.KV";
  return lines;
}

// Each line ends in CR LF by default, and tests pass "\n" to check LF-only files.
std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

TEST(Configuration, ReadsEveryFieldOfTheSample) {
  const Configuration c = ParseConfiguration(Join(SampleLines()));
  EXPECT_EQ(c.ownCall, "QQ1EME");
  EXPECT_EQ(c.ownGrid, "FN42");
  EXPECT_EQ(c.pageLength, 60);
  EXPECT_EQ(c.band, 144);
  EXPECT_EQ(c.defaultFrequency, "100");
  // The position line holds latitude degrees, minutes and seconds, then longitude degrees, minutes
  // and seconds.
  EXPECT_EQ(c.position.latDegrees, 42);
  EXPECT_EQ(c.position.latMinutes, 21);
  EXPECT_EQ(c.position.lonDegrees, 71);
  EXPECT_EQ(c.position.lonMinutes, 3);
  EXPECT_EQ(c.toneHz, 700);
  EXPECT_EQ(c.morseSpeed, 20);
  EXPECT_TRUE(c.AudioAlertsOn());
  EXPECT_TRUE(c.SkedAlertOn());
  EXPECT_FALSE(c.Monochrome());
  EXPECT_EQ(c.utcOffset, 5);
  EXPECT_FALSE(c.WeekendsOnly());
  EXPECT_EQ(c.searchElevationLimit, 10);
  EXPECT_EQ(c.searchMaxNrLimit, 1.5L);
  EXPECT_EQ(c.searchDgrdLimit, 3);
  EXPECT_EQ(c.programKeys[0], "C:\\TOOLS\\EDIT.EXE LOG.KV");
  EXPECT_EQ(c.programKeys[19], "");

  // DefaultSearchLimits copies the search fields. station2Elevation is 90 even though no line sets
  // it.
  const skeds::SearchLimits limits = DefaultSearchLimits(c);
  EXPECT_FALSE(limits.weekendsOnly);
  EXPECT_EQ(limits.station1Elevation, 10);
  EXPECT_EQ(limits.maxNr, 1.5L);
  EXPECT_EQ(limits.dgrd, 3);
  EXPECT_EQ(limits.station2Elevation, 90);
}

TEST(Configuration, TextFormatRules) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> edit;
    std::function<void(const Configuration&)> check;
  };
  const Case cases[] = {
      {"texts are cut to their width, blanks kept", [](auto& l) { l[0] = " QQ1EME/PORTABLE"; },
       [](const Configuration& c) { EXPECT_EQ(c.ownCall, " QQ1EME/PORT"); }},
      {"grid cut to 6", [](auto& l) { l[1] = "FN42AB99"; },
       [](const Configuration& c) { EXPECT_EQ(c.ownGrid, "FN42AB"); }},
      {"lower-case mono is colour", [](auto& l) { l[10] = "mono"; },
       [](const Configuration& c) { EXPECT_FALSE(c.Monochrome()); }},
      {"Mono selects monochrome", [](auto& l) { l[10] = "Mono"; },
       [](const Configuration& c) { EXPECT_TRUE(c.Monochrome()); }},
      {"On with a trailing blank is off", [](auto& l) { l[8] = "On "; },
       [](const Configuration& c) { EXPECT_FALSE(c.AudioAlertsOn()); }},
      {"ON is off", [](auto& l) { l[9] = "ON"; },
       [](const Configuration& c) { EXPECT_FALSE(c.SkedAlertOn()); }},
      {"Weekends exactly", [](auto& l) { l[12] = "Weekends"; },
       [](const Configuration& c) {
         EXPECT_TRUE(c.WeekendsOnly());
         EXPECT_TRUE(DefaultSearchLimits(c).weekendsOnly);
       }},
      {"weekends in lower case means the whole week", [](auto& l) { l[12] = "weekends"; },
       [](const Configuration& c) { EXPECT_FALSE(c.WeekendsOnly()); }},
      {"numbers skip leading blanks and tabs, rest of line ignored",
       [](auto& l) { l[3] = " \t432 MHz band"; },
       [](const Configuration& c) { EXPECT_EQ(c.band, 432); }},
      {"negative longitude (east)", [](auto& l) { l[5] = "-33 -52 0 -151 -12 30"; },
       [](const Configuration& c) {
         EXPECT_EQ(c.position.latDegrees, -33);
         EXPECT_EQ(c.position.lonDegrees, -151);
         EXPECT_EQ(c.position.lonSeconds, 30);
       }},
      {"negative UTC offset", [](auto& l) { l[11] = "-10"; },
       [](const Configuration& c) { EXPECT_EQ(c.utcOffset, -10); }},
      {"an empty line where a number stands shifts what follows",
       [](auto& l) {
         // The page length skips the empty line and takes 144, the band takes 100, and the 4-wide
         // frequency text takes "42 2" from the position line. Cutting the file at 6 lines keeps
         // the shift from reaching a text such as "On" where a number is expected.
         l[2] = "";
         l.resize(6);
       },
       [](const Configuration& c) {
         EXPECT_EQ(c.pageLength, 144);  // taken from the band's line
         EXPECT_EQ(c.band, 100);        // from the frequency's line
         EXPECT_EQ(c.defaultFrequency, "42 2");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = SampleLines();
    c.edit(lines);
    c.check(ParseConfiguration(Join(lines)));
  }
}

TEST(Configuration, LineEndsMayBeLfAndTheEndMayComeEarly) {
  std::vector<std::string> lines = SampleLines();
  EXPECT_EQ(ParseConfiguration(Join(lines, "\n")).band, 144);

  lines.resize(14);  // ends after the elevation limit: missing values read as 0 or empty
  const Configuration c = ParseConfiguration(Join(lines));
  EXPECT_EQ(c.searchElevationLimit, 10);
  EXPECT_EQ(c.searchMaxNrLimit, 0);
  EXPECT_EQ(c.searchDgrdLimit, 0);
  EXPECT_EQ(c.programKeys[5], "");

  // Empty input raises no error: every text is empty and every number 0.
  const Configuration empty = ParseConfiguration("");
  EXPECT_EQ(empty.ownCall, "");
  EXPECT_EQ(empty.band, 0);
}

TEST(Configuration, AShiftedFileEndsInAReadError) {
  std::vector<std::string> lines = SampleLines();
  // The same shift as above, without cutting the file, ends in a ReadError.
  lines[2] = "";
  try {
    ParseConfiguration(Join(lines));
    FAIL() << "no error";
  } catch (const platform::ReadError& e) {
    EXPECT_EQ(e.line, 9);  // "On" read as the Morse speed
  }
}

TEST(Configuration, UnreadableNumberNamesItsLine) {
  std::vector<std::string> lines = SampleLines();
  lines[6] = "loud";
  try {
    ParseConfiguration(Join(lines));
    FAIL() << "no error";
  } catch (const platform::ReadError& e) {
    EXPECT_EQ(e.line, 7);
  }
}

// What stands under the name instead of a configuration file.
struct NotAConfiguration {
  const char* name;
  std::function<void(const testing::TempFolder&)> make;
};

void PrintTo(const NotAConfiguration& c, std::ostream* os) {
  *os << c.name;
}

class ConfigurationThatIsNoFile : public ::testing::TestWithParam<NotAConfiguration> {};

// 900 Hz for 700 ms, then exit code 499.
TEST_P(ConfigurationThatIsNoFile, IsMissingOrCorrupted) {
  testing::TempFolder folder;
  // Puts something other than a readable configuration file under kConfigurationFile in the
  // temporary folder.
  GetParam().make(folder);
  HeadlessMachine m;
  try {
    LoadConfiguration(m.pc);
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 499);
  }
  // Exactly one span is played: 900 Hz for 700 ms.
  EXPECT_EQ(m.speaker.Spans(), (std::vector<SoundSpan>{{900, 700}}));
}

INSTANTIATE_TEST_SUITE_P(
    Configuration, ConfigurationThatIsNoFile,
    ::testing::Values(NotAConfiguration{"Folder",
                                        [](const testing::TempFolder& f) {
                                          std::filesystem::create_directory(f.Path() /
                                                                            kConfigurationFile);
                                        }},
                      NotAConfiguration{"EndlessDevice",
                                        [](const testing::TempFolder& f) {
                                          // /dev/zero never ends, so reading it must stop at a
                                          // size limit instead of running forever.
                                          std::filesystem::create_symlink(
                                              "/dev/zero", f.Path() / kConfigurationFile);
                                        }},
                      NotAConfiguration{
                          "PipeWithoutWriter",
                          [](const testing::TempFolder& f) {
                            // Opening a FIFO for reading waits until a writer opens it, so the
                            // test only finishes if loading does not wait for one.
                            ASSERT_EQ(mkfifo((f.Path() / kConfigurationFile).c_str(), 0600), 0);
                          }},
                      NotAConfiguration{"HugeFile",
                                        [](const testing::TempFolder& f) {
                                          // 8 << 20 = 8,388,608 blanks follow valid lines, so a
                                          // correct start does not save a file of this size.
                                          f.Write(kConfigurationFile,
                                                  Join(SampleLines()) + std::string(8 << 20, ' '));
                                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Configuration, LoadingABadFileExitsWithTheFileAndLine) {
  testing::TempFolder folder;
  std::vector<std::string> lines = SampleLines();
  lines[13] = "ten";
  folder.Write("KV_CFG.DAT", Join(lines));
  HeadlessMachine m;
  try {
    LoadConfiguration(m.pc);
    FAIL() << "no exit";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, platform::kInvalidNumericFormat);
    EXPECT_EQ(e.detail, "KV_CFG.DAT line 14: a number expected.");
  }
}

}  // namespace
}  // namespace kv::shell
