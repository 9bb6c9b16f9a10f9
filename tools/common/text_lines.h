#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv::companion {

// The lines of a DOS text file as the old run time reads them into a string of
// `maxLength` characters: lines end with CR LF or LF, each line is cut to `maxLength`
// (the rest of it is skipped), and a Ctrl+Z ends the file.
std::vector<std::string> ReadTextLines(std::string_view text, std::size_t maxLength);

}  // namespace kv::companion
