#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::platform {

// The glyph the PC shows for a character byte. Control codes (0-31, 127) have glyphs
// too, so no screen byte can ever reach the terminal as a control sequence.
char32_t Cp437ToUnicode(std::uint8_t ch);

// The character byte for a typed Unicode character; nothing when the PC set has none.
// Only printable ASCII and 128-255 map back: a typed glyph never becomes a control key.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

void AppendUtf8(std::string& out, char32_t cp);

// Text written in Unicode (UTF-8) turned into PC character bytes, every glyph of the set
// allowed (arrows and triangles of 1-31 too, for files the programs show); nothing when
// the text is not UTF-8 or holds a character the set lacks.
std::optional<std::string> Utf8ToCp437(std::string_view utf8);

}  // namespace kv::platform
