/*
 * Tests TextReader, which reads fixed-width texts, whole numbers and reals from in-memory text,
 * tracking the line it is on and raising ReadError for bad numbers.
 */
#include "platform/text_reader.h"

#include <gtest/gtest.h>

namespace kv::platform {
namespace {

TEST(TextReader, TextsTakeTheirWidthAsTheyStandAndReadLnSkipsTheRest) {
  TextReader r(" W1AW extra\r\nFN42\r\n");
  // A width takes exactly that many characters, the leading blank included; ReadLn then drops "
  // extra" and the line end.
  EXPECT_EQ(r.ReadText(3), " W1");
  r.ReadLn();
  EXPECT_EQ(r.ReadText(12), "FN42");  // stops at the line end
  r.ReadLn();
  EXPECT_TRUE(r.Eof());
  EXPECT_EQ(r.ReadText(5), "");  // past the end: empty, no error
}

TEST(TextReader, NumbersSkipBlanksTabsAndLineEnds) {
  TextReader r("  42 rest\n\n\t -7\r\n3.5e1 x\n");
  EXPECT_EQ(r.ReadInteger(), 42);
  r.ReadLn();
  EXPECT_EQ(r.ReadInteger(), -7);  // from two lines further on
  // The -7 sat on the third line: one with 42, one empty, then the tab line.
  EXPECT_EQ(r.Line(), 3);
  r.ReadLn();
  // Exponent notation is accepted: 3.5e1 is 35.
  EXPECT_DOUBLE_EQ(static_cast<double>(r.ReadReal()), 35.0);
  r.ReadLn();
  EXPECT_EQ(r.ReadInteger(), 0);  // end of file
  EXPECT_EQ(r.ReadReal(), 0);
}

TEST(TextReader, SeveralNumbersOnOneLine) {
  TextReader r("42 21 30 71 5 -3\r\n");
  int values[6];
  for (int& v : values) v = r.ReadInteger();
  EXPECT_EQ(values[0], 42);
  EXPECT_EQ(values[5], -3);
}

TEST(TextReader, BadNumbersAreReadErrorsWithTheirLine) {
  struct Case {
    const char* text;
    bool real;
  } cases[] = {{"\nabc\n", false}, {"\n12a\n", false}, {"\n1.5\n", false},  {"\n40000\n", false},
               {"\n-\n", false},   {"\nx1\n", true},   {"\n1.2.3\n", true}, {"\n1e\n", true},
               {"\nnan\n", true},  {"\n0x10\n", true}};
  for (const Case& c : cases) {
    TextReader r(c.text);
    try {
      if (c.real) {
        r.ReadReal();
      } else {
        r.ReadInteger();
      }
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.line, 2) << c.text;
    }
  }
}

TEST(TextReader, LongNumbersReadUpToThirtyTwoCharacters) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"00000060", 60},
               {"+0000000000000000000000000000060", 60},
               {"-000000000000000000000000032768", -32768},
               {"00032767", 32767}};
  for (const Case& c : cases) {
    TextReader r(c.text);
    EXPECT_EQ(r.ReadInteger(), c.value) << c.text;
  }
}

TEST(TextReader, WholeNumbersOutOfRangeGetTheRangeMessage) {
  for (const char* text : {"32768", "99999999", "-32769", "-99999999999999999999999999999999"}) {
    TextReader r(text);
    try {
      r.ReadInteger();
      ADD_FAILURE() << "no error for " << text;
    } catch (const ReadError& e) {
      EXPECT_EQ(e.expected, "a whole number from -32768 to 32767") << text;
    }
  }
}

TEST(TextReader, CtrlZEndsTheFile) {
  TextReader r(
      "5\r\n\x1A"
      "7\r\n");
  EXPECT_EQ(r.ReadInteger(), 5);
  r.ReadLn();
  EXPECT_TRUE(r.Eof());
  // At end of file a number reads as 0 without error.
  EXPECT_EQ(r.ReadInteger(), 0);
}

}  // namespace
}  // namespace kv::platform
