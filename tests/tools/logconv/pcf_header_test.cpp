/*
 * Tests ReadPcfHeader, which reads alternating name and length lines into fields. On any problem
 * it returns a message naming the file and no fields.
 */
#include "tools/logconv/pcf_header.h"

#include <gtest/gtest.h>

namespace kv::logconv {

// Lets gtest print a PcfField as name/length when an expectation on the field list fails.
void PrintTo(const PcfField& f, std::ostream* os) {
  *os << f.name << "/" << f.length;
}

namespace {

TEST(PcfHeader, ReadsNamesAndLengthsBeforeTheComma) {
  const PcfHeader header = ReadPcfHeader(
      "CALLSIGN\r\n12,C\r\nA VERY LONG FIELD NAME\r\n25,C\r\nDATE\r\n 8\r\n\r\n\r\n", "QSOS.HDR");
  EXPECT_EQ(header.problem, "");
  EXPECT_EQ(header.fields,
            (std::vector<PcfField>{{"CALLSIGN", 12}, {"A VERY LONG FIE", 25}, {"DATE", 8}}));
}

TEST(PcfHeader, RefusesWhatItCannotUse) {
  std::string tooMany;
  // 23 fields is one past the limit; the 22 of justEnough show the limit itself is accepted.
  for (int i = 1; i <= 23; ++i) tooMany += "F" + std::to_string(i) + "\r\n5\r\n";
  std::string justEnough;
  for (int i = 1; i <= 22; ++i) justEnough += "F" + std::to_string(i) + "\r\n5\r\n";
  EXPECT_EQ(ReadPcfHeader(justEnough, "Q.HDR").fields.size(), 22u);
  struct Case {
    const char* name;
    std::string text;
    const char* problem;
  };
  const Case cases[] = {
      {"more fields than the table holds", tooMany, "Q.HDR has more than 22 fields"},
      {"empty", "\r\n", "Q.HDR holds no fields"},
      {"name without a length", "CALL\r\n12\r\nNAME\r\n", "Q.HDR line 4: length missing"},
      {"length that is no number", "CALL\r\nC,12\r\n", "Q.HDR line 2: no field length"},
      {"negative length", "CALL\r\n-5\r\n", "Q.HDR line 2: no field length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PcfHeader header = ReadPcfHeader(c.text, "Q.HDR");
    EXPECT_EQ(header.problem, c.problem);
    // A refused header keeps none of the fields read before the problem.
    EXPECT_TRUE(header.fields.empty());
  }
}

}  // namespace
}  // namespace kv::logconv
