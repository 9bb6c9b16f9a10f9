#pragma once

#include <string>
#include <string_view>

namespace kv::screen {

// Block-letter art written readably: '#' a full block (219), '^' an upper half (223), '_'
// a lower half (220); every other character stays.
std::string BlockArt(std::string_view art);

}  // namespace kv::screen
