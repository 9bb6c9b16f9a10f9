#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::screen {

// The topic help file: a marker line (its first two characters "##") before each topic;
// the line after it is the title, whose text before the first "*" names the topic; the
// text lines follow up to and including the next marker line. "~" switches highlighting
// on and off inside a line: a highlighted run is a cross-reference to the topic it names.
inline constexpr std::string_view kHelpFileName = "KV3_HELP.HLP";
inline constexpr std::size_t kTopicNameLength = 40;
inline constexpr std::size_t kTopicLineLength = 86;
inline constexpr std::size_t kHelpFileLineLength = 255;
inline constexpr char kHighlightSwitch = '~';

// A topic as the viewer shows it: the title line, then the text lines and the closing
// marker line, each cut to 86 characters.
using TopicLines = std::vector<std::string>;

// A topic name as names are compared: "<" and ">" and blanks removed, upper case.
std::string TopicKey(std::string_view name);

bool IsMarkerLine(std::string_view line);

// The topic of that name, searched from the start of the file's text; nothing when no
// title names it. A title without "*" names nothing. A last topic without a closing
// marker runs to the end of the file.
std::optional<TopicLines> FindTopic(std::string_view helpText, std::string_view name);

// The names of all topics, in file order (as written, before the "*").
std::vector<std::string> TopicNames(std::string_view helpText);

// The highlighted runs of a line, in order.
std::vector<std::string> CrossReferences(std::string_view line);

}  // namespace kv::screen
