/*
 * Tests `RunSnrCalculator` on a headless machine, with KV_LNK.DAT in a temporary folder built from
 * records that `EncodeDataSet` produces. Each test queues scripted keys, and `Run` appends Esc so
 * the calculator returns. `m.Shown` reads the final screen, while `m.script.Presented()` gives the
 * screen as it stood when the last key was read. The tests cover the missing-file notice, the
 * layout and colours of a worked example, field editing and limits, dashes for impossible results,
 * and paging through data sets 1 to 5. They also cover saving at a set's position, the notice
 * shown when a save fails, and the contents of the demo file.
 */
#include "shell/snr_calculator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/link_data_set.h"
#include "platform/headless/headless_machine.h"
#include "platform/key_codes.h"
#include "tests/support/temp_folder.h"

namespace kv::shell {
namespace {

using engine::LinkDataSet;
using platform::headless::HeadlessMachine;
namespace scan = platform::scan;

// Both stations are identical, so the path SNRs in both directions match. The fields appear on
// screen as 144 MHz, 20 dBi, 1000 W, 1 dB, 0.5 dB, 0.5 dB, 50 Hz and a 200 K sky.
LinkDataSet ExampleSet() {
  LinkDataSet d;
  d.band = 144;
  d.a = {20, 1000, 1, 0.5L, 0.5L, 50};
  d.b = d.a;
  d.skyTemp = 200;
  return d;
}

// Differs from the example in band, station A gain and sky temperature, so the screen shows which
// set was read.
LinkDataSet OtherSet() {
  LinkDataSet d = ExampleSet();
  d.band = 432;
  d.a.antennaGain = 24.5L;
  d.skyTemp = 40;
  return d;
}

// The fixed-size encoded record as a string, used both to write the file and to compare file
// contents byte for byte.
std::string Record(const LinkDataSet& d) {
  const engine::DataSetRecord r = engine::EncodeDataSet(d);
  return {r.begin(), r.end()};
}

class SnrCalculatorTest : public ::testing::Test {
 protected:
  SnrCalculatorTest() {
    settings.morse = screen::SetMorseTiming(700, 20);
    // A shape the calculator must restore, checked through `cursorShape`.
    settings.cursor = {6, 7};
    settings.help.topic = [this](std::string_view topic) { topics.emplace_back(topic); };
  }
  void Run() {
    // Esc goes last, so every key queued by the test is read before the calculator ends.
    m.script.Key(platform::key::kEsc);
    RunSnrCalculator(m.pc, settings);
  }
  // F1 once the file has turned into a folder (Shift+F1 does that while the calculator
  // runs): a save that cannot be written.
  void SaveIntoAFolder() {
    folder.Write("KV_LNK.DAT", Record(ExampleSet()));
    // Shift+F1 calls this hook, which replaces the file with a directory of the same name; the F1
    // after it then has nowhere to write.
    settings.help.topic = [](std::string_view) {
      std::filesystem::remove("KV_LNK.DAT");
      std::filesystem::create_directory("KV_LNK.DAT");
    };
    m.script.ExtendedKey(scan::kShiftF1);
    m.script.ExtendedKey(scan::kF1);
  }
  std::string ShownRow(int row) const { return m.Shown(1, row, 80); }
  bool ShownAnywhere(const std::string& text) const {
    for (int row = 1; row <= 25; ++row) {
      if (ShownRow(row).find(text) != std::string::npos) return true;
    }
    return false;
  }

  testing::TempFolder folder;
  HeadlessMachine m;
  SnrCalculatorSettings settings;
  std::vector<std::string> topics;
};

TEST_F(SnrCalculatorTest, WithoutTheFileShowsTheNotFoundNoticeOnly) {
  m.script.Key('x');
  RunSnrCalculator(m.pc, settings);
  // Centred on column 40: the 21-character notice starts at column 30.
  EXPECT_EQ(m.Shown(30, 11, 21), "KV_LNK.DAT not found!");  // 40 - (10 + 11) / 2
  EXPECT_TRUE(m.script.Finished());
  EXPECT_FALSE(m.speaker.Spans().empty());
  // A missing file is only reported; no file is created.
  EXPECT_FALSE(folder.Exists("KV_LNK.DAT"));
}

TEST_F(SnrCalculatorTest, ShowsTheWorkedExample) {
  folder.Write("KV_LNK.DAT", Record(ExampleSet()));
  Run();
  EXPECT_EQ(m.Shown(30, 1, 23), "EME LINK SNR CALCULATOR");
  EXPECT_EQ(m.script.Presented().Attr(1, 1), 0x71);
  EXPECT_EQ(m.Shown(2, 2, 13), "\xDA Station A \xBF");
  EXPECT_EQ(m.Shown(31, 2, 13), "\xDA Station B \xBF");
  EXPECT_EQ(m.Shown(15, 3, 16), "\x11     Band     \x10");
  EXPECT_EQ(m.Shown(15, 11, 16), "\x1b Transmit ERP \x1a");
  EXPECT_EQ(m.Shown(15, 14, 15), "  (at Perigee) ");
  // Values black on cyan, units from the window's column 8.
  const std::vector<std::string> values = {"144    MHz", "20.00  dBi",   "1000.0   W",
                                           "1.00    dB", "0.50    dB",   "0.50    dB",
                                           "50      Hz", "200.0   \xF8K"};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The same values in station A's column (3) and station B's column (32), on rows 3 to 10.
    EXPECT_EQ(m.Shown(3, 3 + static_cast<int>(i), 10), values[i]);
    EXPECT_EQ(m.Shown(32, 3 + static_cast<int>(i), 10), values[i]);
  }
  EXPECT_EQ(m.script.Presented().Attr(3, 3), 0x30);
  EXPECT_EQ(m.script.Presented().Attr(16, 3), 0x1E);
  // Results white on blue.
  EXPECT_EQ(m.Shown(3, 11, 11), "79.4    KW ");
  EXPECT_EQ(m.Shown(3, 12, 11), "275.1   \xF8K ");
  EXPECT_EQ(m.Shown(32, 13, 11), "4.7     dB ");
  EXPECT_EQ(m.script.Presented().Attr(3, 11), 0x1F);
  // The table of path SNRs.
  EXPECT_EQ(m.Shown(4, 18, 69),
            "CALCULATED SIGNAL TO NOISE RATIOS         Perigee    Middle    Apogee");
  EXPECT_EQ(m.Shown(2, 19, 1), "\xC3");
  EXPECT_EQ(m.Shown(77, 21, 1), "\xB4");
  EXPECT_EQ(m.Shown(4, 20, 34), "Station A as received at station B");
  // Rows 20 and 22 are the two directions; they match because both stations are identical.
  EXPECT_EQ(m.Shown(45, 20, 32), "   4.7       3.7       2.7    dB");
  EXPECT_EQ(m.Shown(45, 22, 32), "   4.7       3.7       2.7    dB");
  // Commands and the data set.
  EXPECT_EQ(m.Shown(59, 3, 8), "COMMANDS");
  EXPECT_EQ(m.Shown(48, 4, 30), "\xC3" + std::string(28, '\xC4') + "\xB4");
  EXPECT_EQ(m.Shown(49, 5, 27), "\x1b\x18\x19\x1a     move around screen");
  EXPECT_EQ(m.Shown(49, 13, 28), "Esc      exit SNR calculator");
  EXPECT_EQ(m.script.Presented().Attr(49, 5), 0x6F);
  EXPECT_EQ(m.Shown(35, 25, 11), "Data Set #1");
  EXPECT_EQ(m.script.Presented().Attr(35, 25), 0x4F);
  // Shadows on a colour screen; the cursor on the band of station A.
  EXPECT_EQ(m.script.Presented().Attr(44, 3), 0x08);
  EXPECT_EQ(m.script.Presented().cursorColumn, 3);
  EXPECT_EQ(m.script.Presented().cursorRow, 3);
  EXPECT_EQ(m.script.Presented().cursorShape, settings.cursor);
}

TEST_F(SnrCalculatorTest, TypedValuesGoToTheFieldAndRecalculate) {
  folder.Write("KV_LNK.DAT", Record(ExampleSet()));
  // Right moves to station B, and two Downs reach its power row.
  m.script.ExtendedKey(scan::kRight);
  m.script.ExtendedKey(scan::kDown);
  m.script.ExtendedKey(scan::kDown);
  // 'x' and the backspace are both dropped, so the field holds "123."; with "59" after the help
  // key it becomes 123.59, shown as 123.6.
  m.script.Type("12x3\b.");  // only digits, "-" and "." are taken
  m.script.ExtendedKey(scan::kShiftF1);
  m.script.Type("59\r");
  // More Ups than rows; the cursor stops at the band row in station B's column.
  for (int i = 0; i < 9; ++i) m.script.ExtendedKey(scan::kUp);  // held at the band
  // Only "4321234" is kept and the band's limit brings it to 32767. The band belongs to the whole
  // set, so station A's column shows it too.
  m.script.Type("43212345\r");  // seven characters kept; the band's range holds them
  Run();
  EXPECT_EQ(m.Shown(32, 5, 10), "123.6    W");
  EXPECT_EQ(m.Shown(3, 5, 10), "1000.0   W");
  EXPECT_EQ(m.Shown(3, 3, 10), "32767  MHz");
  EXPECT_EQ(topics, std::vector<std::string>{"SNR Calculator"});
  EXPECT_EQ(m.script.Presented().cursorColumn, 32);
  EXPECT_EQ(m.script.Presented().cursorRow, 3);
}

TEST_F(SnrCalculatorTest, AbsurdValuesShowDashesNeverNanOrInfinity) {
  folder.Write("KV_LNK.DAT", Record(ExampleSet()));
  // A lone "-" reads as 0, a band for which no result can be computed.
  m.script.Type("-\r");  // no number: 0, a band in no range
  m.script.ExtendedKey(scan::kDown);
  m.script.ExtendedKey(scan::kDown);
  m.script.Type("-1000\r");  // negative power
  Run();
  EXPECT_EQ(m.Shown(3, 3, 10), "0      MHz");
  EXPECT_EQ(m.Shown(3, 11, 11), "---     KW ");
  EXPECT_EQ(m.Shown(3, 13, 11), "---     dB ");
  EXPECT_EQ(m.Shown(45, 20, 30), "   ---       ---       ---    ");
  // Checks every row, so no result field may fall back to printing a raw floating-point value.
  for (const char* bad : {"nan", "NAN", "inf", "INF", "?"}) {
    EXPECT_FALSE(ShownAnywhere(bad)) << bad;
  }
}

TEST_F(SnrCalculatorTest, PagingRereadsTheSetAndStopsAtOneAndFive) {
  // Two sets are in the file; the band typed into set 1 is thrown away when PgDn, already at set
  // 1, reads set 1 again.
  folder.Write("KV_LNK.DAT", Record(ExampleSet()) + Record(OtherSet()));
  m.script.Type("1296\r");            // an edit not saved
  m.script.ExtendedKey(scan::kPgDn);  // stays on 1, read again
  m.script.ExtendedKey(scan::kShiftF1);
  m.script.ExtendedKey(scan::kPgUp);
  m.script.ExtendedKey(scan::kShiftF1);
  // PgUp goes 2, 3, 4, 5 and then stays at 5, beyond the file's two records.
  for (int i = 0; i < 4; ++i) m.script.ExtendedKey(scan::kPgUp);
  Run();
  EXPECT_EQ(m.Shown(35, 25, 11), "Data Set #5");
  EXPECT_EQ(m.Shown(3, 3, 10), "0      MHz");  // past the end of the file: empty
  EXPECT_EQ(m.Shown(3, 11, 11), "0.0     KW ");
}

TEST_F(SnrCalculatorTest, F1SavesTheSetAtItsPlaceGrowingTheFile) {
  folder.Write("KV_LNK.DAT", Record(ExampleSet()));
  // Two PgUps reach set 3; saving there writes an empty record for set 2 so that set 3 lands at
  // its own place.
  for (int i = 0; i < 2; ++i) m.script.ExtendedKey(scan::kPgUp);
  m.script.Type("432\r");
  m.script.ExtendedKey(scan::kF1);
  Run();
  LinkDataSet third;
  third.band = 432;
  EXPECT_EQ(folder.Read("KV_LNK.DAT"),
            Record(ExampleSet()) + Record(LinkDataSet{}) + Record(third));
}

TEST_F(SnrCalculatorTest, ASaveThatFailsSaysSoAndKeepsTheCalculatorGoing) {
  SaveIntoAFolder();
  // The notice waits for a key the script does not have: the screen shows it then.
  EXPECT_THROW(RunSnrCalculator(m.pc, settings), platform::headless::ScriptExhausted);
  EXPECT_NE(
      ShownRow(24).find(" Data set 1 not saved: KV_LNK.DAT cannot be written.  Press any key"),
      std::string::npos);
  EXPECT_EQ(m.script.Presented().Attr(10, 24), 0x4F);
  EXPECT_TRUE(std::filesystem::is_directory("KV_LNK.DAT"));
}

TEST_F(SnrCalculatorTest, AfterTheSaveNoticeTheCalculatorGoesOn) {
  SaveIntoAFolder();
  // 'x' dismisses the notice, and "5" goes into the band field where the cursor still is.
  m.script.Key('x');
  m.script.Type("5\r");
  Run();
  EXPECT_EQ(m.Shown(3, 3, 10), "5      MHz");
  // Dismissing the notice leaves row 24 blank.
  EXPECT_EQ(ShownRow(24), std::string(80, ' '));
}

TEST(SnrDemoData, TheDemoFolderStartsWithTheWorkedExample) {
  const std::string path = std::string(KV_SOURCE_DIR) + "/data/demo/KV_LNK.DAT";
  // The demo file holds five records: the worked example, three sets with a band, and an empty
  // fifth set.
  EXPECT_EQ(std::filesystem::file_size(path), 5 * engine::kDataSetBytes);
  const engine::DataSetRead first = engine::ReadDataSet(1, path);
  ASSERT_EQ(first.status, engine::LinkFileStatus::kOk);
  EXPECT_EQ(Record(first.dataSet), Record(ExampleSet()));
  for (int set = 2; set <= 4; ++set) EXPECT_NE(engine::ReadDataSet(set, path).dataSet.band, 0);
  EXPECT_EQ(Record(engine::ReadDataSet(5, path).dataSet), Record(LinkDataSet{}));
}

}  // namespace
}  // namespace kv::shell
