#pragma once

#include <string>
#include <string_view>

#include "engine/link_data_set.h"
#include "platform/machine.h"
#include "screen/help_hooks.h"
#include "screen/help_topics.h"
#include "screen/morse.h"

namespace kv::shell {

inline constexpr std::string_view kSnrHelpTopic = screen::topic::kSnrCalculator;

// What the calculator needs from the program around it.
struct SnrCalculatorSettings {
  screen::MorseTiming morse;     // for the not-found notice
  platform::CursorShape cursor;  // shown on the current field
  screen::HelpHooks help;
  std::string path = engine::kLinkFileName;
};

// Utilities item 4: the EME link SNR calculator over the data sets of "KV_LNK.DAT", until
// Esc. Without the file it shows the not-found notice and returns at once.
void RunSnrCalculator(platform::Machine& pc, const SnrCalculatorSettings& settings);

}  // namespace kv::shell
