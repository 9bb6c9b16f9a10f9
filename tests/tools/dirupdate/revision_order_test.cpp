#include "tools/dirupdate/revision_order.h"

#include <gtest/gtest.h>

namespace kv::dirupdate {
namespace {

TEST(RevisionOrder, TwoDigitYearsPivotAtFifty) {
  struct Case {
    std::int32_t candidate;
    std::int32_t stored;
    bool newer;
  };
  const Case cases[] = {
      {250101, 991231, true},   // 2025 after 1999: the case plain numbers get wrong
      {991231, 250101, false},  //
      {105, 991231, true},      // 5 January 2000 is stored as 105
      {491231, 500101, true},   // 2049 after 1950
      {500101, 491231, false},  //
      {930125, 0, true},        // anything after "never revised"
      {105, 0, true},           //
      {0, 105, false},          //
      {930125, 930125, false},  // the same date is not newer
      {930126, 930125, true},   //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.candidate << " vs " << c.stored);
    EXPECT_EQ(IsNewerRevision(c.candidate, c.stored), c.newer);
  }
}

}  // namespace
}  // namespace kv::dirupdate
