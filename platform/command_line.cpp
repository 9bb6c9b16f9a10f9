/*
 * Splits a command line in one pass, tracking whether a quote is open and whether the current word
 * has begun.
 */
#include "platform/command_line.h"

namespace kv::platform {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      // Quotes only toggle grouping, so a"b c"d gives the single word ab cd.
      inWord = true;  // "" is an empty word of its own
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      // A blank ends only a word that began, so runs of blanks give no empty words.
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace kv::platform
