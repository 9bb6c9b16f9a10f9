/*
 * Splits DOS text into lines by running the platform text reader until it reports end of file.
 */
#include "tools/common/text_lines.h"

#include "platform/text_reader.h"

namespace kv::companion {

std::vector<std::string> ReadTextLines(std::string_view text, std::size_t maxLength) {
  platform::TextReader in(text);
  std::vector<std::string> lines;
  while (!in.Eof()) {
    lines.push_back(in.ReadText(maxLength));
    // ReadLn moves past the line end, so the next ReadText starts on the following line.
    in.ReadLn();
  }
  return lines;
}

}  // namespace kv::companion
