#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kv::platform {

// The glyph the PC shows for a character byte. Control codes (0-31, 127) have glyphs
// too, so no screen byte can ever reach the terminal as a control sequence.
char32_t Cp437ToUnicode(std::uint8_t ch);

// The character byte for a typed Unicode character; nothing when the PC set has none.
// Only printable ASCII and 128-255 map back: a typed glyph never becomes a control key.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace kv::platform
