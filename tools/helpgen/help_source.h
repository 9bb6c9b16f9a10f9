#pragma once

#include <string>
#include <string_view>

#include "tools/helpgen/source_error.h"

namespace kv::helpgen {

// Builds "KV3_HELP.HLP" (PC characters, CR LF lines) from its readable source (UTF-8).
// The source holds topics, each begun by a line "@topic NAME | Subject" and followed by
// its text lines; "~" marks cross-references as in the shipped file. Lines before the
// first topic are the source's own notes and are not shipped. Each topic ships as a
// marker line, the title "NAME * Subject", a rule under it, the text (blank lines at its
// end dropped) and the closing marker.
//
// Throws SourceError when a line is too wide for the screen (80 shown characters), a "~"
// is left open, a line would read as a marker, a name is repeated or unusable, a topic
// outgrows the viewer's 80 lines, a cross-reference names no topic, or a character has no
// PC glyph.
std::string BuildHelpFile(std::string_view source);

}  // namespace kv::helpgen
