// The help files as built for shipping: every topic the program can open is there, and
// every cross-reference and every key name leads somewhere.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "screen/bright_runs.h"
#include "screen/help_file.h"
#include "screen/help_topics.h"
#include "screen/key_help.h"

namespace kv::screen {
namespace {

// Reads a file from the built program folder. A missing file records a failure and gives an empty
// string, so the test goes on and fails on its checks.
std::string Shipped(const std::string& name) {
  const std::optional<std::string> data =
      platform::ReadFile(std::string(KV_PROGRAM_DIR) + "/" + name);
  if (!data) ADD_FAILURE() << name << " was not built into " << KV_PROGRAM_DIR;
  return data.value_or("");
}

TEST(ShippedHelp, EveryTopicTheScreensOpenIsThere) {
  const std::string help = Shipped(std::string(kHelpFileName));
  for (std::string_view name : topic::kAll) EXPECT_TRUE(FindTopic(help, name)) << name;
}

TEST(ShippedHelp, EveryCrossReferenceNamesATopicAndEveryTopicFitsTheViewer) {
  const std::string help = Shipped(std::string(kHelpFileName));
  std::set<std::string> names;
  for (const std::string& name : TopicNames(help)) {
    // TopicKey normalises names, so two titles that differ only in case or blanks count as
    // duplicates.
    EXPECT_TRUE(names.insert(TopicKey(name)).second) << name << " twice";
  }
  EXPECT_GT(names.size(), 80u);
  for (const std::string& name : TopicNames(help)) {
    const std::optional<TopicLines> lines = FindTopic(help, name);
    ASSERT_TRUE(lines) << name;
    // A topic may hold at most 80 lines to fit the viewer.
    EXPECT_LE(lines->size(), 80u) << name;
    for (const std::string& line : *lines) {
      std::size_t shown = 0;
      // Highlight switch characters are not displayed, so they do not count toward the 80 columns
      // a line may show.
      for (char c : line) shown += c == kHighlightSwitch ? 0 : 1;
      EXPECT_LE(shown, 80u) << name << ": " << line;
      for (const std::string& link : CrossReferences(line)) {
        EXPECT_TRUE(names.contains(TopicKey(link))) << name << " links to " << link;
      }
    }
  }
}

// Parameterised by key help page number.
class ShippedKeyPage : public ::testing::TestWithParam<int> {};

TEST_P(ShippedKeyPage, EveryKeyNameOpensATopicAndNothingElseIsBright) {
  const int page = GetParam();
  const std::string help = Shipped(std::string(kHelpFileName));
  const std::string image = Shipped(KeyPageFileName(page));
  // A page file must be exactly one screen of character and attribute bytes.
  ASSERT_EQ(image.size(), static_cast<std::size_t>(platform::kScreenBytes));
  platform::headless::HeadlessMachine m;
  // The image goes into a headless screen so that BrightRunAt can read the bright runs the way the
  // viewer does.
  std::copy(image.begin(), image.end(), m.pc.screen.cells.begin());
  int names = 0;
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      const std::optional<BrightRun> run = BrightRunAt(m.pc, column, row);
      // A run is counted only at its first column, so each key name is checked once.
      if (!run || run->from != column) continue;
      ++names;
      EXPECT_TRUE(row > 1 && row < platform::kScreenRows) << "a key name in a bar";
      // KeyHelpTopic adds the page's context to the run's text before the topic is looked up.
      const std::string name = KeyHelpTopic(page, RunText(m.pc, *run, platform::kScreenColumns));
      EXPECT_TRUE(FindTopic(help, name)) << "page " << page << " row " << row << ": " << name;
    }
  }
  EXPECT_GT(names, 0);
  // Only page 3 reserves space for the program keys' command lines.
  if (page != 3) return;
  // The program keys' command lines go to column 30 of rows 4 to 23.
  for (int row = kProgramKeyFirstRow; row < kProgramKeyFirstRow + kProgramKeyCount; ++row) {
    for (int column = kProgramKeyColumn; column <= platform::kScreenColumns; ++column) {
      EXPECT_EQ(m.pc.screen.Char(column, row), ' ') << "row " << row << " column " << column;
    }
  }
}

// The range is half-open, so pages 1 to kKeyHelpPages run, named Page1, Page2 and so on.
INSTANTIATE_TEST_SUITE_P(Pages, ShippedKeyPage, ::testing::Range(1, kKeyHelpPages + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Page" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kv::screen
