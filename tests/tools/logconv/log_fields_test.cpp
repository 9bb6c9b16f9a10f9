/*
 * Tests SplitLogLine, which cuts a log line into fixed-width columns that keep their trailing
 * blanks, and FormatLogDate, which rewrites the date column in six numbered formats.
 */
#include "tools/logconv/log_fields.h"

#include <gtest/gtest.h>

namespace kv::logconv {
namespace {

const std::string kLine =
    "1993-01-25  0530  QQ1EME      FN42LI  144   559   O      GOOD SIGNALS ON CW";

TEST(LogFields, SplitsTheColumnsOfAPaddedLine) {
  const LogFields f = SplitLogLine(kLine);
  EXPECT_EQ(f[kDate], "1993-01-25  ");
  EXPECT_EQ(f[kTime], "0530  ");
  EXPECT_EQ(f[kCall], "QQ1EME      ");
  EXPECT_EQ(f[kGrid], "FN42LI  ");
  EXPECT_EQ(f[kBand], "144   ");
  EXPECT_EQ(f[kSent], "559   ");
  EXPECT_EQ(f[kRcvd], "O      ");
  EXPECT_EQ(f[kComments], "GOOD SIGNALS ON CW    ");
}

TEST(LogFields, CommentsStopAtColumn79) {
  const std::string longLine = kLine.substr(0, 57) + std::string(30, 'X');
  // 57 characters come before the comments column, which holds 22, so it ends at column 79 and the
  // further X's are dropped; a line that never reaches it gives 22 blanks.
  EXPECT_EQ(SplitLogLine(longLine)[kComments], std::string(22, 'X'));
  EXPECT_EQ(SplitLogLine("1993")[kComments], std::string(22, ' '));
}

TEST(LogFields, DateFormats) {
  const char* expected[] = {"930125", "93-01-25", "01-25-93", "25-01-93", "25-Jan-93", "Jan 25,93"};
  for (int format = 1; format <= 6; ++format) {
    SCOPED_TRACE(format);
    EXPECT_EQ(FormatLogDate("1993-01-25  ", format), expected[format - 1]);
  }
  EXPECT_EQ(FormatLogDate("2024-12-31  ", 6), "Dec 31,24");
  // A month with no name leaves only what surrounds it, in both the out-of-range and the
  // non-numeric case.
  EXPECT_EQ(FormatLogDate("1993-13-25  ", 5), "25--93") << "no name for month 13";
  EXPECT_EQ(FormatLogDate("1993-AB-25  ", 6), " 25,93");
}

}  // namespace
}  // namespace kv::logconv
