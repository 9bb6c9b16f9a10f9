#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "screen/help_settings.h"

namespace kv::screen {

// The key help pages: 1 text tracking console, 2 sked search, 3 program keys, 4 sked
// editor, 5 entry lines, lists and the mouse, 6 utilities menu, 7 graphics tracking mode.
inline constexpr int kKeyHelpPages = 7;
// Where page 3 shows the program keys' command lines.
inline constexpr int kProgramKeyColumn = 30;
inline constexpr int kProgramKeyFirstRow = 4;

// "KV_HELP.PG1" ... "KV_HELP.PG7".
std::string KeyPageFileName(int page);

// The topic a key name on a page opens: the name up to its first ".", upper case, with
// the page's context: page 1 adds "(Text Realtime Mode)" to F6 and "(Realtime Tracking)"
// to F9, RETURN and ESC; every name on page 3 is "ALT/CTRL+F1..F10"; page 4 adds
// "(Sked Editor)" to UP ARROW, DOWN ARROW, ESC, RETURN and F9; page 7 drops every "*",
// then adds "(Graphics Realtime Mode)" to F6 and "(Realtime Tracking)" to F9, RETURN, ESC.
std::string KeyHelpTopic(int page, std::string_view keyName);

// Alt+H: the key help pages from `page` until Esc. The cursor moves with the arrows (or
// follows the mouse); on a key name the name lights up, and Enter or a left click opens
// its topic. PgUp / PgDn turn the pages. A page file that cannot be read gets a notice
// naming it and ends the pages. The screen, window and cursor are restored afterwards.
// Returns the last page shown.
int ShowKeyHelp(platform::Machine& pc, const HelpSettings& settings, int page);

}  // namespace kv::screen
