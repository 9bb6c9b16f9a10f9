/*
 * ApplySearchLimitKey changes one search limit per key and returns whether the key was one of its
 * own. Lowercase and uppercase letters, and '1' with '!' and '2' with '@', step a limit up and
 * down, wrapping from one end of its range to the other; 'U' or 'u' restores the defaults.
 * SearchStepMinutes chooses the search step from the two elevation limits.
 */
#include "skeds/search_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::skeds {
namespace {

using engine::Real;

// Braced values go weekendsOnly, station1Elevation, maxNr, dgrd, station2Elevation, as the '1'
// case and the panel's "1el<10.0" and "NR<1.5" show.
const SearchLimits kDefaults{false, 10, 1.5L, 3, 90};

struct LimitKeyCase {
  std::string name;
  SearchLimits before;
  char key;
  SearchLimits after;
};

void PrintTo(const LimitKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class SearchLimitKeys : public testing::TestWithParam<LimitKeyCase> {};

// Every case's key must be accepted before the five fields are compared.
TEST_P(SearchLimitKeys, StepAndWrapRoundTheirRanges) {
  SearchLimits limits = GetParam().before;
  ASSERT_TRUE(ApplySearchLimitKey(limits, GetParam().key, kDefaults));
  const SearchLimits& want = GetParam().after;
  EXPECT_EQ(limits.weekendsOnly, want.weekendsOnly);
  EXPECT_EQ(limits.maxNr, want.maxNr);
  EXPECT_EQ(limits.dgrd, want.dgrd);
  EXPECT_EQ(limits.station1Elevation, want.station1Elevation);
  EXPECT_EQ(limits.station2Elevation, want.station2Elevation);
}

// NR steps by 0.5 within 0.5..25, Dgrd by 0.5 within 0.5..10, and both elevations by 2.5 within
// 2.5..90. For example, 90 + 2.5 wraps to 2.5, and 2.5 - 2.5 wraps to 90.
INSTANTIATE_TEST_SUITE_P(
    Keys, SearchLimitKeys,
    testing::Values(
        LimitKeyCase{"W_weekends", {false, 10, 1, 3, 90}, 'W', {true, 10, 1, 3, 90}},
        LimitKeyCase{"w_wholeWeek", {true, 10, 1, 3, 90}, 'w', {false, 10, 1, 3, 90}},
        LimitKeyCase{"n_up", {false, 10, 1, 3, 90}, 'n', {false, 10, 1.5L, 3, 90}},
        LimitKeyCase{"N_down", {false, 10, 1, 3, 90}, 'N', {false, 10, 0.5L, 3, 90}},
        LimitKeyCase{"N_below_wraps", {false, 10, 0.5L, 3, 90}, 'N', {false, 10, 25, 3, 90}},
        LimitKeyCase{"n_above_wraps", {false, 10, 25, 3, 90}, 'n', {false, 10, 0.5L, 3, 90}},
        LimitKeyCase{"d_up", {false, 10, 1, 3, 90}, 'd', {false, 10, 1, 3.5L, 90}},
        LimitKeyCase{"d_above_wraps", {false, 10, 1, 10, 90}, 'd', {false, 10, 1, 0.5L, 90}},
        LimitKeyCase{"D_below_wraps", {false, 10, 1, 0.5L, 90}, 'D', {false, 10, 1, 10, 90}},
        LimitKeyCase{"1_up", {false, 10, 1, 3, 90}, '1', {false, 12.5L, 1, 3, 90}},
        LimitKeyCase{"1_above_wraps", {false, 90, 1, 3, 90}, '1', {false, 2.5L, 1, 3, 90}},
        LimitKeyCase{"bang_down", {false, 10, 1, 3, 90}, '!', {false, 7.5L, 1, 3, 90}},
        LimitKeyCase{"bang_below_wraps", {false, 2.5L, 1, 3, 90}, '!', {false, 90, 1, 3, 90}},
        LimitKeyCase{"2_above_wraps", {false, 10, 1, 3, 90}, '2', {false, 10, 1, 3, 2.5L}},
        LimitKeyCase{"at_down", {false, 10, 1, 3, 90}, '@', {false, 10, 1, 3, 87.5L}},
        LimitKeyCase{"U_defaults", {true, 45, 20, 7, 12.5L}, 'U', kDefaults},
        LimitKeyCase{"u_defaults", {true, 45, 20, 7, 12.5L}, 'u', kDefaults}),
    [](const testing::TestParamInfo<LimitKeyCase>& info) { return info.param.name; });

// Unknown keys return false, including '3' and 'E', and change no limit.
TEST(SearchLimitKeys, OtherKeysLeaveTheLimitsAlone) {
  SearchLimits limits = kDefaults;
  for (const char key : {'x', ' ', '3', '#', 'E'}) {
    EXPECT_FALSE(ApplySearchLimitKey(limits, key, kDefaults)) << key;
  }
  EXPECT_EQ(limits.maxNr, kDefaults.maxNr);
}

// Both elevation limits must be strictly above 20 for a 30-minute step; exactly 20 on either, or
// one below, keeps 10.
TEST(SearchStepMinutes, ThirtyOnlyWhenBothElevationLimitsLieAboveTwenty) {
  EXPECT_EQ(SearchStepMinutes({false, 20, 1, 3, 20}), 10);
  EXPECT_EQ(SearchStepMinutes({false, 22.5L, 1, 3, 22.5L}), 30);
  EXPECT_EQ(SearchStepMinutes({false, 22.5L, 1, 3, 20}), 10);
  EXPECT_EQ(SearchStepMinutes({false, 90, 1, 3, 17.5L}), 10);
}

}  // namespace
}  // namespace kv::skeds
