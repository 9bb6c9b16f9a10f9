/*
 * Checks the one-line sked summary, the degradation text and the batch fill of a schedule table.
 * The parameterised suite gives SkedSummaryText two stations' moon positions, an offset and a
 * maxNr, and compares the result with a fixed-width line. The fixture writes a four-record
 * directory file that holds one call twice, and points the summary inputs at its index, at station
 * 1 and at 144 MHz. Each test fills a ScheduleTable, runs ComputeSkedSummaries on a headless
 * machine, and compares each entry with SummaryFor, which rebuilds the expected line straight from
 * the engine. The cases cover which duplicate record wins, records the file no longer holds,
 * unusable entries, the band and a directory file that is not there.
 */
#include "skeds/sked_summaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/path_figures.h"
#include "platform/headless/headless_machine.h"
#include "screen/text_helpers.h"
#include "tests/stations/station_dialog_fixture.h"

namespace kv::skeds {
namespace {

using engine::Real;
using platform::headless::HeadlessMachine;
using stations::test::FileOf;
using stations::test::Station;

// Converts degrees to the radians LocalCoordinates holds, so the cases can be written in degrees.
// An elevation of -0.4 still gives a negative radian value, and the below-horizon cases depend on
// that sign.
engine::LocalCoordinates Moon(Real azimuthDegrees, Real elevationDegrees) {
  engine::LocalCoordinates moon;
  moon.azimuth = azimuthDegrees / engine::kDegreesPerRadian;
  moon.elevation = elevationDegrees / engine::kDegreesPerRadian;
  return moon;
}

// name labels the generated test through PrintTo and the name generator; text is the exact
// expected line, spaces included.
struct SummaryCase {
  std::string name;
  engine::LocalCoordinates station1;
  engine::LocalCoordinates station2;
  Real offset;
  Real maxNr;
  std::string text;
};

// gtest prints a failing parameter with this overload; printing only the name keeps the messages
// short.
void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << c.name;
}

class SkedSummaryTextTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SkedSummaryTextTest, ShowsBothStationsTheOffsetAndMaxNr) {
  const SummaryCase& c = GetParam();
  EXPECT_EQ(SkedSummaryText(c.station1, c.station2, c.offset, c.maxNr), c.text);
}

// The cases trace the rounding. Positions and the offset are cut to whole degrees: 123.9 shows as
// 123, 0.2 as 0 and 45.9 as 45. maxNr keeps one decimal: 1.23 shows as 1.2 and 0.04 as 0.0. A
// maxNr of 25 fills its field, so no space separates it from the offset. If either station's moon
// is below the horizon, its own pair and both the offset and maxNr turn to dashes, while the other
// station's figures stay.
INSTANTIATE_TEST_SUITE_P(
    Figures, SkedSummaryTextTest,
    ::testing::Values(
        SummaryCase{"BothUp", Moon(123.9L, 45.2L), Moon(200.1L, 5.7L), 12.7L, 1.23L,
                    "123  45  200   5  12\xF8 1.2 dB"},
        SummaryCase{"SmallFiguresRightAligned", Moon(9.99L, 0.2L), Moon(359.5L, 89.9L), 5.2L, 0.04L,
                    "  9   0  359  89   5\xF8 0.0 dB"},
        SummaryCase{"OffsetAtTheCap", Moon(90, 10), Moon(270, 10), 45.9L, 25,
                    " 90  10  270  10  45\xF8"
                    "25.0 dB"},
        SummaryCase{"Station1BelowTheHorizon", Moon(250, -0.4L), Moon(200.1L, 5.7L), 12, 1,
                    "---  --  200   5  --- ------"},
        SummaryCase{"Station2BelowTheHorizon", Moon(123, 45), Moon(80, -30), 12, 1,
                    "123  45  ---  --  --- ------"},
        SummaryCase{"BothBelow", Moon(1, -1), Moon(2, -2), 0, 0, "---  --  ---  --  --- ------"}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

// Only 144 selects degradation144; 432 and 1296 both take degradation432, and 12.345 shows as
// 12.3.
TEST(SkedDgrdTextTest, TakesTheConfiguredBandWithOneDecimal) {
  engine::SkyAndPath sky;
  sky.degradation144 = 4.92L;
  sky.degradation432 = 12.345L;
  EXPECT_EQ(SkedDgrdText(sky, 144), "4.9");
  EXPECT_EQ(SkedDgrdText(sky, 432), "12.3");
  EXPECT_EQ(SkedDgrdText(sky, 1296), "12.3");
}

// 2000 January 1, 12:00 UTC: the Moon is up at 42 N 71 W and in Europe.
constexpr Real kInstant = 53997.5L;

// Builds a directory, an index that matches it, and inputs for station 1 at 42 N 71 W. SummaryFor
// and inputs.station1 take west longitudes as positive, so 12.57 E is passed as -12.57.
class SkedSummariesTest : public ::testing::Test {
 protected:
  SkedSummariesTest() {
    // QQ2SKY stands twice, at index 1 with JO99 and at index 3 with JO65, so a test can show which
    // of the two records is used.
    WriteDirectory({Station("QQ1EME", "ROBIN", "FN42", "42.00 N", "71.00 W"),
                    Station("QQ2SKY", "INGRID", "JO99", "59.33 N", "18.07 E"),
                    Station("QQ4DX", "MARIA", "GG66", "23.50 S", "46.60 W"),
                    Station("QQ2SKY", "INGRID", "JO65", "55.68 N", "12.57 E")});
    // The inputs hold the fixture's index by pointer, so WriteDirectory refills it in place rather
    // than replacing it.
    inputs.index = &index;
    inputs.station1 = {engine::DegToRad(42), engine::DegToRad(71)};
    inputs.bandMhz = 144;
  }
  // Writes the records as KV3_DIR.DAT and rebuilds the index in record order with spaces taken out
  // of each call. fill({}) first clears every slot, so a shorter directory leaves no calls from an
  // earlier one.
  void WriteDirectory(const std::vector<stations::StationRecord>& records) {
    folder.Write("KV3_DIR.DAT", FileOf(records));
    index.fill({});
    for (std::size_t i = 0; i < records.size(); ++i)
      index[i] = screen::RemoveSpaces(records[i].call);
  }
  // Each pair gives one entry's station and key. The default entry pushed last stands as the
  // table's entry line. summariesStale is set so the call can be seen to clear it on success, or
  // to leave it set when the directory file is absent.
  void Table(const std::vector<std::pair<std::string, Real>>& skeds) {
    table.entries.clear();
    for (const auto& [station, key] : skeds) {
      SkedRecord sked;
      sked.station = station;
      sked.key = key;
      table.entries.push_back(sked);
    }
    table.entries.emplace_back();
    table.summariesStale = true;
  }
  // The summary for station 2 at this position, as the engine gives the figures.
  std::string SummaryFor(Real latitude, Real longitude) const {
    // Day 53997 plus the fraction 0.5 is kInstant, the key every timed entry uses, so the engine
    // sees the same instant as ComputeSkedSummaries.
    const engine::BodyPosition moon = engine::MoonPosition(53997, 0.5L);
    const engine::StationPosition station2{engine::DegToRad(latitude), engine::DegToRad(longitude)};
    const engine::StationMoonView view1{inputs.station1,
                                        engine::LocateBody(inputs.station1, moon, true)};
    const engine::StationMoonView view2{station2, engine::LocateBody(station2, moon, true)};
    const engine::PolarizationFigures p =
        engine::ComputePolarizationFigures(view1, view2, engine::Sense::kNone);
    // Passes the offset in degrees and maxNr, the same arguments the parameterised cases use.
    return SkedSummaryText(view1.moon, view2.moon, p.offset.degrees, p.maxNr);
  }

  // folder holds KV3_DIR.DAT; m's pc, script and speaker are what ComputeSkedSummaries draws on
  // and the tests inspect.
  testing::TempFolder folder;
  HeadlessMachine m;
  stations::DirectoryIndex index;
  SkedSummaryInputs inputs;
  ScheduleTable table;
};

// Entry 0 must match the JO65 record at index 3, not the JO99 record at index 1. The same entry's
// dgrd is the 144 MHz degradation of 4.92 shown as 4.9.
TEST_F(SkedSummariesTest, TheLastStationOfTheDirectoryWithTheCallDecides) {
  Table({{"QQ2SKY", kInstant}, {"QQ4DX", kInstant}});
  ComputeSkedSummaries(m.pc, table, inputs);
  EXPECT_EQ(table.entries[0].summary, SummaryFor(55.68L, -12.57L));
  EXPECT_NE(table.entries[0].summary, SummaryFor(59.33L, -18.07L));
  EXPECT_EQ(table.entries[1].summary, SummaryFor(-23.5L, 46.6L));
  EXPECT_EQ(table.entries[0].dgrd, "4.9") << "Degradation144 4.92 dB at this instant";
  EXPECT_FALSE(table.summariesStale);
}

// With the file cut to three records, index slot 3 has no record behind it, so the JO99 record at
// index 1 decides instead.
TEST_F(SkedSummariesTest, OnlyStationsWhoseRecordExistsCount) {
  // The index still names the fourth record, but the file has lost it.
  folder.Write("KV3_DIR.DAT", folder.Read("KV3_DIR.DAT").substr(0, 3 * 82));
  Table({{"QQ2SKY", kInstant}});
  ComputeSkedSummaries(m.pc, table, inputs);
  EXPECT_EQ(table.entries[0].summary, SummaryFor(59.33L, -18.07L));
}

// An unknown call gets the dash line. A key of 0 or kBlankSkedKey gives an empty summary and also
// clears a dgrd left from before. The lowercase call is not found, and the trailing entry line
// stays empty.
TEST_F(SkedSummariesTest, UnknownStationsUnkeyedAndUntimedEntriesGetNoFigures) {
  Table({{"QQ9XX", kInstant}, {"QQ2SKY", 0}, {"QQ2SKY", kBlankSkedKey}, {"qq2sky", kInstant}});
  table.entries[1].dgrd = "stale";
  ComputeSkedSummaries(m.pc, table, inputs);
  EXPECT_EQ(table.entries[0].summary, "             -");
  EXPECT_EQ(table.entries[1].summary, "");
  EXPECT_EQ(table.entries[1].dgrd, "");
  EXPECT_EQ(table.entries[2].summary, "");
  EXPECT_EQ(table.entries[3].summary, "             -") << "calls compare exactly";
  EXPECT_EQ(table.EntryLine().summary, "");
}

TEST_F(SkedSummariesTest, TheDgrdIsForTheConfiguredBand) {
  inputs.bandMhz = 432;
  Table({{"QQ2SKY", kInstant}});
  ComputeSkedSummaries(m.pc, table, inputs);
  EXPECT_EQ(table.entries[0].dgrd, "2.9") << "Degradation432 2.92 dB at this instant";
}

// Without the file, a notice is presented and waits for a key, and a Morse question mark sounds.
// The screen under the notice comes back. The timed entry stays empty, the zero-key entry gets the
// dash line, and the table stays stale.
TEST_F(SkedSummariesTest, WithoutADirectoryFileTheNoticeShowsAndTheSummariesStayStale) {
  std::filesystem::remove(folder.Path() / "KV3_DIR.DAT");
  Table({{"QQ2SKY", kInstant}, {"QQ4DX", 0}});
  // Marks column 1 of every row so the restore check compares a screen that differs from a blank
  // one.
  for (int row = 1; row <= 25; ++row) m.pc.screen.Char(1, row) = 'S';
  const platform::ScreenBytes before = m.pc.screen.cells;
  // The queued key dismisses the notice; Finished afterwards shows it was consumed.
  m.script.Key('x');
  ComputeSkedSummaries(m.pc, table, inputs);

  EXPECT_NE(m.script.Presented().cells, before);
  EXPECT_EQ(m.pc.screen.cells, before) << "the screen the notice covered is back";
  EXPECT_TRUE(m.script.Finished());
  EXPECT_FALSE(m.speaker.Spans().empty()) << "the Morse question mark";
  EXPECT_EQ(table.entries[0].summary, "");
  EXPECT_EQ(table.entries[1].summary, "             -");
  EXPECT_TRUE(table.summariesStale);
}

}  // namespace
}  // namespace kv::skeds
