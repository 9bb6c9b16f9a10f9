/*
 * Tests the one-line conversion profile: a date-format number from 1 to 6 followed by one field
 * number per log column, with 0 accepted. ReadProfile checks the numbers against the database's
 * field count and names the profile in any problem.
 */
#include "tools/logconv/conversion_profile.h"

#include <gtest/gtest.h>

namespace kv::logconv {
namespace {

TEST(ConversionProfile, WrittenAsOneLineAndReadBack) {
  const ConversionProfile profile{5, {1, 2, 3, 0, 0, 4, 5, 12}};
  EXPECT_EQ(FormatProfile(profile), "5 1 2 3 0 0 4 5 12");
  const ProfileRead read = ReadProfile(FormatProfile(profile), 12, "Q.LCP");
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.profile, profile);
}

TEST(ConversionProfile, RefusesProfilesItCannotUse) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // Field numbers must lie from 0 to the field count, here 10, and must be whole numbers.
  const Case cases[] = {
      {"5 1 2 X 0 0 4 5 6", "Q.LCP holds something other than field numbers"},
      {"5 1 2 3.5 0 0 4 5 6", "Q.LCP holds something other than field numbers"},
      {"7 1 2 3 0 0 4 5 6", "Q.LCP has no date format from 1 to 6"},
      {"5 1 2 3 0 0 4 5 11", "Q.LCP names field 11; the database has 10"},
      {"5 1 2 -3 0 0 4 5 6", "Q.LCP names field -3; the database has 10"},
      {"", "Q.LCP has no date format from 1 to 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadProfile(c.text, 10, "Q.LCP").problem, c.problem);
  }
}

}  // namespace
}  // namespace kv::logconv
