/*
 * Checks QualityWord against a table of values and expected words. Each band's lower bound already
 * takes the worse word (0.25 gives VERY GOOD), negatives rate as their magnitude, and 26 or more
 * gives an empty word.
 */
#include "engine/quality_word.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

TEST(QualityWordTest, BoundsBelongToTheWorseWord) {
  struct Case {
    Real maxNr;
    std::string_view word;
  };
  const Case cases[] = {
      {0, "EXCELLENT"}, {0.2L, "EXCELLENT"},  {0.25L, "VERY GOOD"}, {0.74L, "VERY GOOD"},
      {0.75L, "GOOD"},  {1.49L, "GOOD"},      {1.5L, "FAIR"},       {2.99L, "FAIR"},
      {3, "POOR"},      {4.49L, "POOR"},      {4.5L, "VERY POOR"},  {9.99L, "VERY POOR"},
      {10, "TERRIBLE"}, {25, "TERRIBLE"},     {25.99L, "TERRIBLE"}, {26, ""},
      {100, ""},        {-0.2L, "EXCELLENT"}, {-5, "VERY POOR"},    {-26, ""},
  };
  for (const Case& c : cases) {
    // The cast to double serves only the failure message.
    EXPECT_EQ(QualityWord(c.maxNr), c.word) << static_cast<double>(c.maxNr);
  }
}

}  // namespace
}  // namespace kv::engine
