#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::platform {

// The words of a DOS-style command line, split without a shell: blanks and tabs separate
// words, and double quotes group a word that holds blanks (the quotes themselves are
// dropped; an unclosed quote runs to the end of the line). Nothing else is special:
// backslashes, "$", ";" and the like are plain characters.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace kv::platform
