/*
 * Tests the fixed-column text of one search result. ResultLineFigures turns a time and a
 * SearchStep into 58 characters, or 60 with the NM mark. ResultLine appends a note cut to 17
 * characters.
 */
#include "skeds/search_result_line.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/numeric.h"

namespace kv::skeds {
namespace {

using engine::Real;

// An in-window Saturday step with fixed Moon positions; only Max NR, Dgrd and the new-moon mark
// vary between cases.
SearchStep Step(Real maxNr, Real dgrd, bool newMoon = false) {
  SearchStep step;
  step.dayName = "Saturday";
  step.inWindow = true;
  step.station1Moon.azimuth = engine::DegToRad(254.99L);
  step.station1Moon.elevation = engine::DegToRad(6.7L);
  step.station2Moon.azimuth = engine::DegToRad(99.2L);
  step.station2Moon.elevation = engine::DegToRad(45.9L);
  step.maxNr = maxNr;
  step.degradation = dgrd;
  step.newMoon = newMoon;
  return step;
}

// Supplies the date and time columns: month 03, day 06, and 0705 from hour 7 and minute 5.
const engine::UtcClock kTime{2027, 3, 6, 6, 7, 5, 0, 0};

struct LineCase {
  std::string name;
  SearchStep step;
  std::string line;
};

// Lets gtest name a failing case by its name instead of dumping the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class ResultLineFiguresTest : public testing::TestWithParam<LineCase> {};

// Figures are shown to one decimal, right-aligned: 9.949 becomes 9.9, but 9.96 becomes 10.0 and
// grows one column to the left. Azimuths and elevations are cut, not rounded, so 254.99 shows as
// 254 and 45.9 as 45.
TEST_P(ResultLineFiguresTest, LastDigitsOfMaxNrAndDgrdStayInColumns26And35) {
  EXPECT_EQ(ResultLineFigures(kTime, GetParam().step), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ResultLineFiguresTest,
    testing::Values(LineCase{"one_digit", Step(0.44L, 2.96L),
                             "Sat   03   06   0705   0.4 dB   3.0 dB   254  6    99 45  "},
                    LineCase{"negative_max_nr_shown_absolute", Step(-0.44L, 2.96L),
                             "Sat   03   06   0705   0.4 dB   3.0 dB   254  6    99 45  "},
                    LineCase{"just_below_two_digits", Step(9.949L, 9.949L),
                             "Sat   03   06   0705   9.9 dB   9.9 dB   254  6    99 45  "},
                    LineCase{"two_digits_from_9_96", Step(9.96L, 9.96L),
                             "Sat   03   06   0705  10.0 dB  10.0 dB   254  6    99 45  "},
                    LineCase{"capped_max_nr", Step(25, 3.25L),
                             "Sat   03   06   0705  25.0 dB   3.3 dB   254  6    99 45  "},
                    LineCase{"new_moon", Step(1, 2, true),
                             "Sat   03   06   0705   1.0 dB   2.0 dB   254  6    99 45  NM"}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The note "QQ2SKY     0705 * *144" is 22 characters and only its first 17 are kept. After the
// two-character NM the line is 60 + 17 = 77 characters.
TEST(ResultLine, TheNoteFollowsAtColumn59OrAfterNmCutTo17) {
  const std::string figures = ResultLineFigures(kTime, Step(1, 2));
  const std::string note = "QQ2SKY     0705 * *144";
  EXPECT_EQ(figures.size(), 58u);
  EXPECT_EQ(ResultLine(figures, note), figures + "QQ2SKY     0705 *");
  EXPECT_EQ(ResultLine(figures, ""), figures);
  const std::string newMoon = ResultLineFigures(kTime, Step(1, 2, true));
  EXPECT_EQ(ResultLine(newMoon, note), newMoon + "QQ2SKY     0705 *");
  EXPECT_EQ(ResultLine(newMoon, note).size(), 77u);
}

// Without a degradation there are no figures, and ResultLine then drops the note as well.
TEST(ResultLine, NoLineWithoutADegradation) {
  SearchStep step = Step(1, 2);
  step.degradation.reset();
  EXPECT_EQ(ResultLineFigures(kTime, step), "");
  EXPECT_EQ(ResultLine("", "QQ2SKY     0705"), "");
}

}  // namespace
}  // namespace kv::skeds
