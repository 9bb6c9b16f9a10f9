#include "platform/terminal/attribute_sgr.h"

#include <array>

namespace kv::platform {
namespace {

// PC colour order (blue first) to ANSI order (red first).
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

void AppendSgr(std::string& out, std::uint8_t attr, bool brightViaBold) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool bright = fg >= 8;
  out += "\x1b[";
  if (brightViaBold) {
    out += bright ? "1;3" : "22;3";
  } else {
    out += bright ? '9' : '3';
  }
  out += static_cast<char>('0' + kAnsiColour[fg & 7]);
  out += ";4";
  out += static_cast<char>('0' + kAnsiColour[bg]);
  out += 'm';
}

}  // namespace kv::platform
