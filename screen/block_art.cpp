/*
 * Copies the art and swaps the three marker characters for their block character codes.
 */
#include "screen/block_art.h"

namespace kv::screen {

std::string BlockArt(std::string_view art) {
  std::string text(art);
  for (char& c : text) {
    if (c == '#') c = static_cast<char>(219);
    if (c == '^') c = static_cast<char>(223);
    if (c == '_') c = static_cast<char>(220);
  }
  return text;
}

}  // namespace kv::screen
