/*
 * Checks BuildHelpFile, which turns topic source text into the help file the viewer reads, using
 * screen::FindTopic and TopicNames to read the result back. Text before the first @topic line is
 * dropped. Each topic gets a title line, a rule as wide as the title, and its text in PC bytes
 * with CRLF line ends, and a ## marker line closes it. Each refused source must throw SourceError
 * that names the offending source line.
 */
#include "tools/helpgen/help_source.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/help_file.h"

namespace kv::helpgen {
namespace {

TEST(BuildHelpFile, ShipsEachTopicWithMarkerTitleRuleAndTextInPcCharacters) {
  const std::string file = BuildHelpFile(
      "notes, not shipped\n"
      "@topic F1 | Station 1\n"
      "Choose it ─ see ~f2~.\n"
      "\n"
      "@topic F2 | Station 2\n"
      "Back to ~F1~.\n");
  EXPECT_EQ(file.find("notes"), std::string::npos);
  // The expected rule is 14 bytes, the length of "F1 * Station 1", and the ## right after the text
  // shows the marker line follows with nothing between.
  EXPECT_NE(
      file.find("\r\nF1 * Station 1\r\n\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\r\n"
                "Choose it \xC4 see ~f2~.\r\n##"),
      std::string::npos)
      << "the blank line at the topic's end is dropped";
  // FindTopic finds "F2" even though F1 links to it as ~f2~, so topic names match without regard
  // to case.
  const auto f2 = screen::FindTopic(file, "F2");
  ASSERT_TRUE(f2);
  EXPECT_EQ(f2->size(), 4u);
  EXPECT_TRUE(screen::IsMarkerLine(f2->back()));
  EXPECT_EQ(screen::TopicNames(file).size(), 2u);
}

struct BadSource {
  const char* label;
  const char* source;
  int line;
};

// Lets gtest print a case by its label alone instead of dumping the struct's bytes.
void PrintTo(const BadSource& c, std::ostream* os) {
  *os << c.label;
}

class RefusedHelpSource : public ::testing::TestWithParam<BadSource> {};

TEST_P(RefusedHelpSource, NamesTheLine) {
  try {
    BuildHelpFile(GetParam().source);
    ADD_FAILURE() << "accepted";
  } catch (const SourceError& error) {
    EXPECT_EQ(error.line, GetParam().line) << error.what();
  }
}

// Each case gives the 1-based source line the error must report. NameTwice shows that names also
// clash across case and extra blanks, as "A" and " a" do.
INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedHelpSource,
    ::testing::Values(BadSource{"NoTopics", "just notes\n", 1},
                      BadSource{"LinkToNothing", "@topic A | a\nsee ~B~\n", 2},
                      BadSource{"OpenHighlight", "@topic A | a\nsee ~A\n", 2},
                      BadSource{"ReadsAsMarker", "@topic A | a\n## not a marker\n", 2},
                      BadSource{"NameTwice", "@topic A | a\n@topic  a | again\n", 2},
                      BadSource{"StarInName", "@topic A*B | a\n", 1},
                      BadSource{"NoBar", "@topic A\n", 1},
                      BadSource{"NotInThePcSet", "@topic A | a\n\xF0\x9F\x98\x80\n", 2}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return std::string(info.param.label); });

TEST(BuildHelpFile, RefusesLinesWiderThanTheScreenButNotForTheirHighlightSwitches) {
  const std::string eighty(80, 'x');
  // The tildes of ~A~ take no width: 1 shown letter plus 78 x make 79 columns, which is accepted,
  // while 81 plain characters are refused.
  EXPECT_NO_THROW(BuildHelpFile("@topic A | a\n~A~" + eighty.substr(0, 78) + "\n"));
  EXPECT_THROW(BuildHelpFile("@topic A | a\n" + eighty + "y\n"), SourceError);
}

TEST(BuildHelpFile, RefusesATopicTooLongForTheViewer) {
  std::string source = "@topic A | a\n";
  // 78 body lines under one title are more than the viewer can hold.
  for (int i = 0; i < 78; ++i) source += "line\n";
  EXPECT_THROW(BuildHelpFile(source), SourceError);
}

}  // namespace
}  // namespace kv::helpgen
