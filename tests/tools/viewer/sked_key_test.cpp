#include "tools/viewer/sked_key.h"

#include <gtest/gtest.h>

#include "tests/tools/viewer/viewer_fixtures.h"

namespace kv::viewer {
namespace {

ViewerSked At(std::string mo, std::string day, std::string time, std::string notes = "") {
  return Sked("", "", std::move(mo), std::move(day), std::move(time), "", "", "", std::move(notes));
}

TEST(SkedKey, DayCountAndFraction) {
  EXPECT_EQ(DateKey(2000, 1, 1, "0000"), 53997);
  EXPECT_EQ(DateKey(2000, 1, 1, "1800"), 53997.75L);
  EXPECT_EQ(DateKey(1993, 1, 25, "0530"), DateKey(1993, 1, 24, "0530") + 1);
}

TEST(SkedKey, JanuaryAndFebruaryBelongToNextYearLateInTheYear) {
  // In November a January sked is next year's; in January a December sked stays in the
  // current year and so sorts after every January sked.
  EXPECT_EQ(SkedKey(At("01", "05", "0000"), 2024, 11), DateKey(2025, 1, 5, "0000"));
  EXPECT_EQ(SkedKey(At("02", "05", "0000"), 2024, 10), DateKey(2024, 2, 5, "0000"));
  EXPECT_EQ(SkedKey(At("12", "31", "2359"), 2025, 1), DateKey(2025, 12, 31, "2359"));
  EXPECT_EQ(SkedKey(At("1A", "05", "0000"), 2024, 5), DateKey(2024, 0, 5, "0000"))
      << "a month that is no number counts as 0";
}

TEST(SkedKey, SelectionSortExchangesEqualKeysAsItFindsThem) {
  std::vector<ViewerSked> skeds = {At("03", "07", "1405", "first"),
                                   At("03", "07", "1405", "second"),
                                   At("01", "01", "0000", "earliest")};
  for (ViewerSked& s : skeds) s.key = SkedKey(s, 2024, 5);
  std::vector<std::size_t> filled;
  SelectionSort(skeds, [&](std::size_t n) { filled.push_back(n); });
  EXPECT_EQ(skeds[0].notes, "earliest");
  EXPECT_EQ(skeds[1].notes, "second");  // the exchange carried "first" behind it
  EXPECT_EQ(skeds[2].notes, "first");
  EXPECT_EQ(filled, (std::vector<std::size_t>{1, 2, 3}));
}

}  // namespace
}  // namespace kv::viewer
