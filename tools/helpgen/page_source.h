#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "tools/helpgen/source_error.h"

namespace kv::helpgen {

// Builds a key help page (a 4000-byte screen image) from its readable source (UTF-8).
// Lines before "@page" are the source's own notes; the (at most 25) lines after it are the
// screen rows as shown. "~KEY~" is a key name, the only text in attribute 15 (bright white
// on black); "^text^" a heading in yellow; line-drawing and block characters are the frame
// in light cyan; rows 1 and 25 are white-on-blue bars (headings yellow there, no key
// names); the rest is light grey on black.
//
// Throws SourceError for a row wider than 80, more than 25 rows, a mark left open, a key
// name in a bar, or a character without a PC glyph.
platform::ScreenBytes BuildKeyPage(std::string_view source);

}  // namespace kv::helpgen
