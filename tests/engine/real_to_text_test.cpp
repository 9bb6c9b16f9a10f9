#include "engine/real_to_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kv::engine {
namespace {

struct Case {
  Real value;
  int width;
  int decimals;
  std::string text;
};

void ExpectAll(const std::initializer_list<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(RealToText(c.value, c.width, c.decimals), c.text)
        << "value " << static_cast<double>(c.value) << " width " << c.width << " decimals "
        << c.decimals;
  }
}

TEST(RealToTextTest, ExactTiesRoundAwayFromZero) {
  ExpectAll({
      {0.125L, 0, 2, "0.13"},  // C's conversion gives 0.12
      {-0.125L, 0, 2, "-0.13"},
      {0.375L, 0, 2, "0.38"},
      {2.5L, 0, 0, "3"},
      {-2.5L, 0, 0, "-3"},
      {0.5L, 0, 0, "1"},
      {1.25L, 0, 1, "1.3"},
      {0.96875L, 0, 4, "0.9688"},
      {9.5L, 0, 0, "10"},  // carry into a new digit
      {99.875L, 0, 2, "99.88"},
      {-99.5L, 0, 0, "-100"},
      {0.0625L, 0, 3, "0.063"},
  });
}

TEST(RealToTextTest, NonTiesRoundToNearest) {
  ExpectAll({
      {0.1249999L, 0, 2, "0.12"},
      {0.124999999999999L, 0, 2, "0.12"},
      {0.1250001L, 0, 2, "0.13"},
      {0.2154L, 0, 3, "0.215"},
      {14.8299L, 0, 3, "14.830"},
      {1e20L, 0, 0, "100000000000000000000"},
      {0.125L, 0, 3, "0.125"},  // exact at the asked decimals: no rounding at all
  });
}

// Taken to 18 significant digits first: binary values a hair off a decimal tie are ties.
TEST(RealToTextTest, DecimalTiesOfInexactValuesRoundAwayFromZero) {
  ExpectAll({
      {2.675L, 0, 2, "2.68"},  // stored a little below 2.675
      {1.005L, 0, 2, "1.01"},
      {-1.005L, 0, 2, "-1.01"},
      {275 * 0.87L, 0, 1, "239.3"},
      {0.145L, 0, 2, "0.15"},
      {9.9995L, 0, 3, "10.000"},
  });
}

TEST(RealToTextTest, NegativeValueRoundingToZeroKeepsItsSign) {
  ExpectAll({
      {-0.001L, 0, 2, "-0.00"},
      {-0.4L, 0, 0, "-0"},
      {-0.0L, 0, 2, "0.00"},  // negative zero is not a negative value
      {0.0L, 0, 2, "0.00"},
      {0.001L, 0, 2, "0.00"},
  });
}

TEST(RealToTextTest, WidthIsAMinimumFilledWithLeadingBlanks) {
  ExpectAll({
      {3.14159L, 8, 2, "    3.14"},
      {-3.14159L, 8, 2, "   -3.14"},
      {123.456L, 2, 1, "123.5"},
      {35.03L, 7, 2, "  35.03"},
      {7, -3, 0, "7"},
      {2.4L, 0, -1, "2"},  // negative decimals count as none
  });
}

TEST(RealToTextTest, NonFiniteValuesShowAQuestionMark) {
  ExpectAll({
      {std::numeric_limits<Real>::quiet_NaN(), 0, 2, "?"},
      {std::numeric_limits<Real>::infinity(), 4, 1, "   ?"},
      {-std::numeric_limits<Real>::infinity(), 0, 1, "?"},
  });
}

}  // namespace
}  // namespace kv::engine
