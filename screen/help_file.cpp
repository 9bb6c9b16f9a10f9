/*
 * Looks up topics in help text. The lines are split and cut to the help file line length. A line
 * starting with "##" marks a topic, and the next line is its title, whose text before "*" is the
 * topic's name. Names are compared through TopicKey, so case, spaces and angle brackets do not
 * matter. A topic's lines run up to and including the next marker line.
 */
#include "screen/help_file.h"

#include "platform/files.h"
#include "screen/text_helpers.h"

namespace kv::screen {

namespace {
// The name a title line gives, or nothing when it has no "*".
std::optional<std::string_view> TitleName(std::string_view title) {
  const std::size_t star = title.find('*');
  if (star == std::string_view::npos) return std::nullopt;
  return title.substr(0, star);
}

std::vector<std::string> FileLines(std::string_view helpText) {
  std::vector<std::string> lines = platform::SplitLines(helpText);
  for (std::string& line : lines) line = Limit(line, kHelpFileLineLength);
  return lines;
}
}  // namespace

std::string TopicKey(std::string_view name) {
  std::string key;
  for (char c : UpperCase(name)) {
    // "<Page Up>" gives "PAGEUP".
    if (c != '<' && c != '>' && c != ' ') key += c;
  }
  return key;
}

bool IsMarkerLine(std::string_view line) {
  return line.starts_with("##");
}

std::optional<TopicLines> FindTopic(std::string_view helpText, std::string_view name) {
  const std::string wanted = TopicKey(name);
  // A name made only of brackets and spaces matches nothing.
  if (wanted.empty()) return std::nullopt;
  const std::vector<std::string> lines = FileLines(helpText);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!IsMarkerLine(lines[i])) continue;
    // The title line is taken together with its marker, so the loop never tests a title as a
    // marker; the i + 1 bound guarantees the title exists.
    const std::string& title = lines[++i];
    const std::optional<std::string_view> titleName = TitleName(title);
    if (!titleName || TopicKey(*titleName) != wanted) continue;
    TopicLines topic{Limit(title, kTopicLineLength)};
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      topic.push_back(Limit(lines[j], kTopicLineLength));
      // The closing marker stays as the topic's last line; a topic that runs to the end of the
      // text has none.
      if (IsMarkerLine(lines[j])) break;
    }
    return topic;
  }
  return std::nullopt;
}

std::vector<std::string> TopicNames(std::string_view helpText) {
  std::vector<std::string> names;
  const std::vector<std::string> lines = FileLines(helpText);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!IsMarkerLine(lines[i])) continue;
    if (const std::optional<std::string_view> name = TitleName(lines[++i])) {
      names.emplace_back(*name);
    }
  }
  return names;
}

std::vector<std::string> CrossReferences(std::string_view line) {
  std::vector<std::string> runs;
  bool highlighted = false;
  for (char c : line) {
    // Each switch toggles highlighting. Every opening switch starts a new entry, even one that
    // stays empty, and a run left open still counts.
    if (c == kHighlightSwitch) {
      highlighted = !highlighted;
      if (highlighted) runs.emplace_back();
    } else if (highlighted) {
      runs.back() += c;
    }
  }
  return runs;
}

}  // namespace kv::screen
