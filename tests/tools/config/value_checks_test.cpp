/*
 * Pins down the configuration value checks. The Check functions return nothing for an acceptable
 * value and a problem otherwise. ReadWhole and ReadDecimal return a value only when the whole text
 * parses. ReadPosition turns degree, minute and second text with an optional hemisphere letter
 * into signed degrees, and PositionText writes such a position back in fixed-width form.
 */
#include "tools/config/value_checks.h"

#include <gtest/gtest.h>

namespace kv::config {
namespace {

TEST(ValueChecks, TextEntries) {
  EXPECT_FALSE(CheckCall("QQ1EME"));
  EXPECT_TRUE(CheckCall(""));
  EXPECT_TRUE(CheckCall("QQ1EME/P")) << "a slash would put the schedule file elsewhere";
  // Only four- or six-character grids in capitals pass, and their letters must be within the
  // Maidenhead ranges. SN42 and FN42YA fail on their letters, and fn42 fails on its case.
  EXPECT_FALSE(CheckGrid("FN42"));
  EXPECT_FALSE(CheckGrid("FN42LI"));
  for (const char* grid : {"", "FN", "FN4", "FN42L", "SN42", "FN42YA", "fn42", "FN42LI00"}) {
    EXPECT_TRUE(CheckGrid(grid)) << grid;
  }
  EXPECT_FALSE(CheckProgram(""));
  EXPECT_FALSE(CheckProgram("C:\\TOOLS\\EDIT.EXE LOG.KV"));
  EXPECT_FALSE(CheckProgram("COMMAND.COM"));
  EXPECT_TRUE(CheckProgram("edit.exe")) << "kvtrack starts only .EXE or .COM in capitals";
  EXPECT_TRUE(CheckProgram("   "));
  EXPECT_TRUE(CheckProgram("EDIT.EXE\x07"));
  EXPECT_TRUE(CheckPrintable("1\x1B"));
}

TEST(ValueChecks, NumbersReadAsTheConfigurationReaderReadsThem) {
  EXPECT_EQ(ReadWhole(" 144 "), 144);
  EXPECT_EQ(ReadWhole("-14"), -14);
  // A value is read only when the entire text, apart from blanks around it, is one number in
  // range. An embedded blank, a fraction, 40000 or empty text gives no value.
  EXPECT_FALSE(ReadWhole("14 4"));
  EXPECT_FALSE(ReadWhole("1.5"));
  EXPECT_FALSE(ReadWhole("40000"));
  EXPECT_FALSE(ReadWhole(""));
  EXPECT_EQ(ReadDecimal("2.5"), 2.5L);
  EXPECT_EQ(ReadDecimal("10"), 10);
  EXPECT_FALSE(ReadDecimal("2,5"));
  EXPECT_FALSE(CheckWhole("20", 20, 255));
  EXPECT_EQ(CheckWhole("19", 20, 255), "A whole number from 20 to 255.");
  EXPECT_EQ(CheckDecimal("0.4", 0.5L, 25), "A number from 0.5 to 25.");
  EXPECT_FALSE(CheckDecimal("25", 0.5L, 25));
}

TEST(ValueChecks, Positions) {
  struct Case {
    const char* text;
    bool latitude;
    int degrees, minutes, seconds;
  };
  // South and east come out as negative degrees, and north and west as positive. A leading minus
  // has the same effect without a letter, and missing seconds read as 0.
  const Case good[] = {
      {"42 21 00 N", true, 42, 21, 0},      {"42 21 0n", true, 42, 21, 0},
      {"33 52 S", true, -33, 52, 0},        {"-33 52 7", true, -33, 52, 7},
      {"90 0 0 N", true, 90, 0, 0},         {"071 03 00 W", false, 71, 3, 0},
      {"151 12 30 E", false, -151, 12, 30}, {"0 0 0", false, 0, 0, 0},
      {"180 E", false, -180, 0, 0},
  };
  for (const Case& c : good) {
    SCOPED_TRACE(c.text);
    const PositionRead read = ReadPosition(c.text, c.latitude);
    EXPECT_FALSE(read.problem);
    EXPECT_EQ(read.dms.degrees, c.degrees);
    EXPECT_EQ(read.dms.minutes, c.minutes);
    EXPECT_EQ(read.dms.seconds, c.seconds);
  }
  // The sign is carried on the degrees, so "0 30 0 S" cannot be made negative and is refused. A
  // minus together with a letter is refused as well.
  const std::pair<const char*, bool> bad[] = {
      {"", true},          {"42 21 0 E", true},  {"91 0 0 N", true},  {"90 0 1 N", true},
      {"42 60 0 N", true}, {"-42 0 0 S", true},  {"0 30 0 S", true},  {"42 21 0 0 N", true},
      {"4x 0 0", true},    {"181 0 0 W", false}, {"71 3 0 N", false},
  };
  for (const auto& [text, latitude] : bad) {
    EXPECT_TRUE(ReadPosition(text, latitude).problem) << text;
  }
  EXPECT_EQ(PositionText({-33, 52, 7}, true), "33 52 07 S");
  EXPECT_EQ(PositionText({71, 3, 0}, false), "071 03 00 W");
}

}  // namespace
}  // namespace kv::config
