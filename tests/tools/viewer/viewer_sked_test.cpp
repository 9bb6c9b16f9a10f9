/*
 * Tests ReadSkedLine, which removes blanks from the calls, cuts texts to their columns and rejects
 * malformed lines with nullopt. Also tests SortedLine, which writes a sked in fixed columns, and
 * ReadSortedLine, which reads those columns back.
 */
#include "tools/viewer/viewer_sked.h"

#include <gtest/gtest.h>

#include "tests/tools/viewer/viewer_fixtures.h"

namespace kv::viewer {

// Prints every field of a sked when an expectation fails.
void PrintTo(const ViewerSked& s, std::ostream* os) {
  *os << "[" << s.markA << s.stationA << "|" << s.markB << s.stationB << "|" << s.mo << "|" << s.day
      << "|" << s.time << "|" << s.freq << "|" << s.pa << "|" << s.pb << "|" << s.notes << "]";
}

namespace {

TEST(ViewerSked, ReadsAndChecksScheduleLines) {
  struct Case {
    const char* name;
    std::string line;
    std::optional<ViewerSked> expected;
  };
  // The widths, by the cut case: calls 10, frequency 4, pa and pb 1 each, notes 26.
  const Case cases[] = {
      {"all fields", "QQ1EME,QQ2SKY,03,07,1405,1296,A,B,CW,",
       Sked("QQ1EME", "QQ2SKY", "03", "07", "1405", "1296", "A", "B", "CW")},
      {"blanks removed from the stations, texts cut",
       " QQ1 EME ,QQ2SKYLONGCALL,03,07,1405,14400,AB,CD,NOTES THAT RUN PAST TWENTY-SIX,",
       Sked("QQ1EME", "QQ2SKYLONG", "03", "07", "1405", "1440", "A", "C",
            "NOTES THAT RUN PAST TWENTY")},
      {"notes without their comma are empty", "QQ1EME,QQ2SKY,03,07,1405,144,,,CW",
       Sked("QQ1EME", "QQ2SKY", "03", "07", "1405", "144")},
      {"one-digit month", "QQ1EME,QQ2SKY,3,07,1405,144,,,,", std::nullopt},
      {"one-digit day", "QQ1EME,QQ2SKY,03,7,1405,144,,,,", std::nullopt},
      {"three-digit time", "QQ1EME,QQ2SKY,03,07,140,144,,,,", std::nullopt},
      {"a station without a digit", "QQ1EME,QQSKY,03,07,1405,144,,,,", std::nullopt},
      {"missing commas", "QQ1EME QQ2SKY 03 07 1405", std::nullopt},
      {"the line's 81st character is not read, so the notes lose their comma",
       std::string("QQ1EME,QQ2SKY,03,07,1405,144,,,") + std::string(49, 'N') + ",",
       Sked("QQ1EME", "QQ2SKY", "03", "07", "1405", "144")},
  };
  // In the last case 31 characters and 49 N's fill columns 1 to 80, so the closing comma is the
  // 81st and unread, and the notes come back empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadSkedLine(c.line), c.expected);
  }
}

TEST(ViewerSked, SortedLineColumnsAndReadingThemBack) {
  ViewerSked s = Sked("QQ1EME-", "QQ2SKY", "03", "07", "1405", "1296", "A", "B", "CW 2.5 MIN");
  s.markA = '*';
  const std::string line = SortedLine(s);
  EXPECT_EQ(line, "*QQ1EME-      QQ2SKY      03  07  1405  1296  A  B  CW 2.5 MIN");
  // find counts from 0, the columns from 1.
  EXPECT_EQ(line.find("03"), 26u);  // column 27
  EXPECT_EQ(line.find("CW"), 52u);  // column 53

  ViewerSked read = ReadSortedLine(line);
  ViewerSked expected = s;
  // Read back, a call keeps its column width and so comes with trailing blanks.
  expected.stationA = "QQ1EME-   ";  // columns 2-12, cut to 10
  expected.stationB = "QQ2SKY    ";  // columns 15-24
  EXPECT_EQ(read, expected);
  ViewerSked shortLine = Sked("QQ1", "", "", "", "");
  shortLine.markA = '*';
  // A column the line does not reach reads empty.
  EXPECT_EQ(ReadSortedLine("*QQ1"), shortLine) << "short lines read empty";
}

}  // namespace
}  // namespace kv::viewer
