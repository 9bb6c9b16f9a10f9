/*
 * Converts the help source into the help file in three passes. ReadTopics splits the lines into
 * topics, converting each line to the PC character set and checking it as it goes. CheckTopics
 * then checks that names are unique and that every cross-reference resolves, which needs all
 * topics to be known first. BuildHelpFile finally writes the header, then each topic as marker,
 * title, rule and text, then a closing marker. Each error is a SourceError that carries the source
 * line number where it was found.
 */
#include "tools/helpgen/help_source.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/terminal/cp437.h"
#include "screen/help_file.h"

namespace kv::helpgen {

namespace {
constexpr std::string_view kTopicPrefix = "@topic ";
constexpr int kScreenWidth = 80;
constexpr std::size_t kMaxTopicLines = 80;
// The marker line closes every topic, so the viewer shows it last: it tells the keys.
constexpr std::string_view kMarker =
    "##\xCD\xCD\xCD Tab: next link \xFA Enter: follow it \xFA Backspace: back \xFA Esc: "
    "leave \xCD\xCD\xCD";
constexpr std::string_view kHeader =
    "KV3_HELP.HLP: the help text of kvtrack, built from data/help/kv3_help.txt.";

struct Topic {
  int line = 0;  // where it starts in the source
  std::string name;
  std::string title;
  std::vector<std::pair<int, std::string>> text;  // source line number, PC text
};

std::string ToPc(std::string_view utf8, int line) {
  std::optional<std::string> pc = platform::Utf8ToCp437(utf8);
  if (!pc) throw SourceError(line, "a character the PC set does not have");
  return *pc;
}

int ShownWidth(std::string_view line) {
  int width = 0;
  // Highlight switches take no screen column, so only the other characters count toward the width.
  for (char c : line) width += c == screen::kHighlightSwitch ? 0 : 1;
  return width;
}

void CheckTextLine(const std::string& line, int number) {
  if (ShownWidth(line) > kScreenWidth) throw SourceError(number, "wider than the screen");
  // The byte limit is checked separately from the shown width, because highlight switches count as
  // bytes but not as columns.
  if (line.size() > screen::kTopicLineLength) throw SourceError(number, "longer than 86 bytes");
  if (screen::IsMarkerLine(line)) throw SourceError(number, "reads as a marker line (\"##\")");
  std::size_t switches = 0;
  for (char c : line) switches += c == screen::kHighlightSwitch ? 1 : 0;
  // An odd number of switches leaves a highlight unclosed.
  if (switches % 2 != 0) throw SourceError(number, "a \"~\" is left open");
}

Topic StartTopic(std::string_view header, int number) {
  // The header is split at the first bar, so the subject may itself contain bars.
  const std::size_t bar = header.find('|');
  if (bar == std::string_view::npos)
    throw SourceError(number, "\"@topic NAME | Subject\" expected");
  auto trim = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
  };
  Topic topic;
  topic.line = number;
  topic.name = ToPc(trim(header.substr(0, bar)), number);
  const std::string subject = ToPc(trim(header.substr(bar + 1)), number);
  // A name is refused both when it is empty and when its TopicKey is empty.
  if (topic.name.empty() || screen::TopicKey(topic.name).empty()) {
    throw SourceError(number, "a topic needs a name");
  }
  if (topic.name.size() > screen::kTopicNameLength) throw SourceError(number, "name too long");
  if (topic.name.find_first_of("*~") != std::string::npos) {
    throw SourceError(number, "a name cannot hold \"*\" or \"~\"");
  }
  topic.title = topic.name + " * " + subject;
  if (subject.find('~') != std::string::npos) throw SourceError(number, "no links in a title");
  // The title is checked like any text line, so "NAME * Subject" must also fit the screen and the
  // byte limit.
  CheckTextLine(topic.title, number);
  return topic;
}

std::vector<Topic> ReadTopics(std::string_view source) {
  std::vector<Topic> topics;
  int number = 0;
  for (const std::string& raw : platform::SplitLines(source)) {
    ++number;
    // The prefix is tested on the raw line. Lines before the first topic are skipped without
    // conversion or checks, so they may hold characters that have no PC glyph.
    if (raw.starts_with(kTopicPrefix)) {
      topics.push_back(StartTopic(std::string_view(raw).substr(kTopicPrefix.size()), number));
    } else if (!topics.empty()) {
      std::string line = ToPc(raw, number);
      CheckTextLine(line, number);
      topics.back().text.emplace_back(number, std::move(line));
    }
  }
  for (Topic& topic : topics) {
    // Trailing lines that are empty or only spaces are dropped after they have passed the checks.
    while (!topic.text.empty() &&
           topic.text.back().second.find_first_not_of(' ') == std::string::npos) {
      topic.text.pop_back();
    }
  }
  return topics;
}

void CheckTopics(const std::vector<Topic>& topics) {
  std::map<std::string, int> names;
  for (const Topic& topic : topics) {
    // Names that give the same TopicKey clash; the error points at the second topic's line.
    if (!names.emplace(screen::TopicKey(topic.name), topic.line).second) {
      throw SourceError(topic.line, "\"" + topic.name + "\" is named twice");
    }
    // The 3 extra lines are the title, the rule and the marker, so a topic may hold at most 77
    // text lines.
    if (topic.text.size() + 3 > kMaxTopicLines) {
      throw SourceError(topic.line, "more than 80 lines with title, rule and marker");
    }
  }
  // Links are checked in a second loop, so a link may name a topic that appears later in the
  // source.
  for (const Topic& topic : topics) {
    for (const auto& [number, line] : topic.text) {
      for (const std::string& link : screen::CrossReferences(line)) {
        if (!names.contains(screen::TopicKey(link))) {
          throw SourceError(number, "\"" + link + "\" names no topic");
        }
      }
    }
  }
}
}  // namespace

std::string BuildHelpFile(std::string_view source) {
  const std::vector<Topic> topics = ReadTopics(source);
  if (topics.empty()) throw SourceError(1, "no topics");
  CheckTopics(topics);
  std::string file = std::string(kHeader) + "\r\n";
  for (const Topic& topic : topics) {
    file += std::string(kMarker) + "\r\n";
    file += topic.title + "\r\n";
    // The rule is as long as the title's shown width, so highlight switches do not lengthen it.
    file += std::string(static_cast<std::size_t>(ShownWidth(topic.title)), '\xC4') + "\r\n";
    for (const auto& entry : topic.text) file += entry.second + "\r\n";
  }
  // Each topic's opening marker also closes the topic before it; this last marker closes the final
  // topic.
  file += std::string(kMarker) + "\r\n";
  return file;
}

}  // namespace kv::helpgen
