#pragma once

#include <string_view>

#include "platform/machine.h"
#include "screen/help_hooks.h"
#include "screen/help_topics.h"
#include "skeds/printer_switch.h"
#include "skeds/search_limits.h"

namespace kv::skeds {

inline constexpr std::string_view kSearchParametersHelpTopic = screen::topic::kSearchParameters;

// Ins on the tracking console: the sked search's limits and the printer switch on screen
// rows 11-13, changed by the search's limit keys and Alt+P until Esc. The caller saves and
// restores the screen around it.
void SearchParametersPanel(platform::Machine& pc, SearchLimits& limits,
                           const SearchLimits& defaults, PrinterSwitch& printer,
                           const screen::HelpHooks& help);

}  // namespace kv::skeds
