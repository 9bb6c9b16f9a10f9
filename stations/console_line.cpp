/*
 * Reads a typed line from the keyboard with echo, Backspace editing and a length limit, returning
 * on Enter.
 */
#include "stations/console_line.h"

#include "platform/key_codes.h"
#include "stations/input_line.h"

namespace kv::stations {

namespace {
constexpr std::uint8_t kFirstPrintable = 32;
}  // namespace

std::string ReadConsoleLine(platform::Machine& pc, std::size_t maxLength) {
  std::string line;
  for (;;) {
    const std::uint8_t key = pc.ReadKey();
    if (key == 0) {
      // Discards the scan code of an extended key.
      pc.ReadKey();
    } else if (key == platform::key::kEnter) {
      return line;
    } else if (key == platform::key::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      pc.console.Write("\b \b");
    } else if (key >= kFirstPrintable && line.size() >= maxLength) {
      // A printable key past the limit only sounds the refusal tone, and the line is left
      // unchanged.
      pc.Tone(kRefusalHz, kRefusalMs);
    } else if (key >= kFirstPrintable) {
      line += static_cast<char>(key);
      // Only the character just added is echoed.
      pc.console.Write(std::string_view(line).substr(line.size() - 1));
    }
  }
}

}  // namespace kv::stations
