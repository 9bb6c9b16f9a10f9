/*
 * Tests help file parsing. Topics sit between "##" marker lines, and a title names a topic only if
 * it has a star; the name is the title text before the star. kFile holds two topics, a starless
 * block and leading notes that belong to no topic.
 */
#include "screen/help_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::screen {
namespace {

// Two topics in the shipped layout, CR LF lines.
const std::string kFile =
    "notes before the first marker\r\n"
    "##\r\n"
    "F9 (Realtime Tracking)* Station 2's card\r\n"
    "F9 shows the ~F2~ card.\r\n"
    "##\r\n"
    "F2 * Station 2\r\n"
    "Choose station 2.\r\n"
    "## end\r\n"
    "No star here: never a name\r\n"
    "text\r\n"
    "##\r\n";

TEST(FindTopic, NamesMatchWithoutRegardToCaseBlanksAndAngleBrackets) {
  for (const char* asked :
       {"F9 (Realtime Tracking)", "f 9 (realtime tracking)", "F9(REALTIME TRACKING)"}) {
    const auto topic = FindTopic(kFile, asked);
    ASSERT_TRUE(topic) << asked;
    // The topic's first line is the whole title line, not just the name.
    EXPECT_EQ(topic->front(), "F9 (Realtime Tracking)* Station 2's card");
  }
  const auto f2 = FindTopic(kFile, "<F2>");
  ASSERT_TRUE(f2);
  // The title, the text, and the closing marker line.
  EXPECT_EQ(*f2, (TopicLines{"F2 * Station 2", "Choose station 2.", "## end"}));
}

TEST(FindTopic, UnknownNamesTitlesWithoutStarAndEmptyNamesFindNothing) {
  EXPECT_FALSE(FindTopic(kFile, "F3"));
  // A title without a star names nothing, even when asked for in full.
  EXPECT_FALSE(FindTopic(kFile, "No star here: never a name"));
  EXPECT_FALSE(FindTopic(kFile, "  "));
  EXPECT_FALSE(FindTopic("", "F2"));
  // The title "*untitled" has an empty name, and an empty name is never matched.
  EXPECT_FALSE(FindTopic("##\r\n*untitled\r\ntext\r\n##\r\n", ""));
}

TEST(FindTopic, ALastTopicWithoutClosingMarkerRunsToTheEnd) {
  // Lines ending in a bare LF work too, and a file's end closes the last topic.
  const auto topic = FindTopic("##\nF1*\none\ntwo", "F1");
  ASSERT_TRUE(topic);
  EXPECT_EQ(*topic, (TopicLines{"F1*", "one", "two"}));
}

TEST(FindTopic, TextLinesAreCutTo86CharactersAndTopicsMayBeLong) {
  std::string file = "##\nLONG*\n" + std::string(100, 'x') + "\n";
  for (int i = 0; i < 150; ++i) file += "line\n";
  file += "##\n";
  const auto topic = FindTopic(file, "long");
  ASSERT_TRUE(topic);
  // The 100-character line is cut to kTopicLineLength.
  EXPECT_EQ((*topic)[1].size(), kTopicLineLength);
  // The title, the long line, 150 short lines and the closing marker.
  EXPECT_EQ(topic->size(), 1u + 1u + 150u + 1u);  // nothing dropped beyond 80 lines
}

TEST(TopicNames, ListsEveryTitleThatNamesATopic) {
  // Names are kept as written, with the blank before the star in "F2 ".
  EXPECT_EQ(TopicNames(kFile), (std::vector<std::string>{"F9 (Realtime Tracking)", "F2 "}));
  // The key drops blanks and angle brackets and upper-cases the rest.
  EXPECT_EQ(TopicKey("<F 9 (realtime>"), "F9(REALTIME");
}

TEST(CrossReferences, AreTheHighlightedRunsOfALine) {
  EXPECT_EQ(CrossReferences("see ~F1~ and ~F2~, not F3"), (std::vector<std::string>{"F1", "F2"}));
  // A highlight left open runs to the end of the line.
  EXPECT_EQ(CrossReferences("open ~to the end"), (std::vector<std::string>{"to the end"}));
  EXPECT_TRUE(CrossReferences("plain").empty());
}

}  // namespace
}  // namespace kv::screen
