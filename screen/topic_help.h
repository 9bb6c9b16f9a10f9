#pragma once

#include <string_view>

#include "platform/machine.h"
#include "screen/help_settings.h"

namespace kv::screen {

// How many topic names the viewer remembers for Backspace; older ones are forgotten.
inline constexpr std::size_t kTopicHistoryDepth = 100;

// Shift+F1: shows the topic of that name from "KV3_HELP.HLP" until Esc. In the viewer the
// arrows scroll, Tab and Shift+Tab choose a cross-reference, Enter follows it, Backspace
// goes back, F1 explains the help. A name the file lacks changes nothing; a help file that
// cannot be read gets a notice naming it. The screen, window, colours and cursor are
// restored afterwards.
void ShowTopicHelp(platform::Machine& pc, const HelpSettings& settings, std::string_view topic);

}  // namespace kv::screen
