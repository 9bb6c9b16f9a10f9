/*
 * Tests the text form of latitude and longitude both ways. The writers give two decimals and a
 * hemisphere letter, with north and west positive, and pad latitude to 7 and longitude to 8
 * characters. ReadLatitudeText and ReadLongitudeText give 0 for text they cannot read, while the
 * Parse functions give an empty optional.
 */
#include "stations/position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::stations {
namespace {

TEST(PositionText, WritesTwoDecimalsAndTheHemispherePadded) {
  EXPECT_EQ(LatitudeText(42.5L), "42.50 N");
  EXPECT_EQ(LatitudeText(-33.875L), "33.88 S");
  // "0.00 N" is padded with one space to the latitude width of 7.
  EXPECT_EQ(LatitudeText(0), "0.00 N ");
  EXPECT_EQ(LatitudeText(-90), "90.00 S");
  EXPECT_EQ(LongitudeText(71.25L), "71.25 W ");
  EXPECT_EQ(LongitudeText(-151.21L), "151.21 E");
  // -0.004 rounds to 0.00, yet its sign still selects E.
  EXPECT_EQ(LongitudeText(-0.004L), "0.00 E  ");
}

struct ReadCase {
  std::string text;
  engine::Real value;
};

TEST(PositionText, ReadsTheNumberAndTheHemisphere) {
  // Spaces inside the text are ignored, and text with no number or no hemisphere reads as 0.
  const std::vector<ReadCase> latitudes = {
      {"42.50 N", 42.5L}, {"33.87 S", -33.87L}, {" 4 2.5N", 42.5L}, {"12.5S ", -12.5L}, {"", 0},
      {"N", 0},           {"AB.C N", 0},        {"4.2E1 N", 42},    {"42.50", 0},
  };
  for (const ReadCase& c : latitudes) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(ReadLatitudeText(c.text), c.value, 1e-15L);
  }
  const std::vector<ReadCase> longitudes = {
      {"71.25 W ", 71.25L}, {"151.21 E", -151.21L}, {"-10.0 W", -10},
      {"8 E", -8},          {"4.2E1 W", 42},  // the exponent's E is no hemisphere
      {"7.1e1E", -71},
  };
  for (const ReadCase& c : longitudes) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(ReadLongitudeText(c.text), c.value, 1e-15L);
  }
}

TEST(PositionText, RefusesWhatIsNoNumberAndHemisphere) {
  for (const std::string text :
       {"", "N", "42.50", "AB.C N", "42.5 X", "N 42.5", "42 S N", "42.5 n"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseLatitudeText(text).has_value());
  }
  for (const std::string text : {"", "W", "71.25", "71.25 N", "1.2.3 E"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseLongitudeText(text).has_value());
  }
  // The spaces are dropped, giving 99999, and no range limit applies.
  EXPECT_EQ(ParseLatitudeText(" 9 9 9 9 9 N"), 99999);
}

}  // namespace
}  // namespace kv::stations
