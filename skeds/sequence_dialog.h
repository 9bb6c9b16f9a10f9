#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "screen/help_topics.h"
#include "skeds/sequence_settings.h"
#include "skeds/sequence_tick.h"

namespace kv::skeds {

// The help topic of the sequence settings.
inline constexpr std::string_view kSequenceHelpTopic = screen::topic::kSequence;

// What the dialog needs from outside the sequences.
struct SequenceDialogHooks {
  // Shift+F1: help on the topic named; without it the key is ignored.
  std::function<void(std::string_view topic)> help;
  // Graphics mode: the graphics display shows the settings (GraphicsSequenceLines) in
  // place of the text window and redraws itself when the dialog closes. Both are set
  // together; without them the dialog runs in text mode.
  std::function<void(const SequenceSettings&)> graphicsDraw;
  std::function<void()> graphicsClose;
};

// F5 on the tracking console: shows the settings, changes them by key (A alerts, F1-F3 a
// fixed length, F4 automatic selection, F5 the first side) until Esc, and leaves the period
// index at -1 so that the next tick counts as a change of period.
void SequenceSettingsDialog(platform::Machine& pc, SequenceSettings& settings, SequenceState& state,
                            int bandMhz, const SequenceDialogHooks& hooks = {});

// The four lines the graphics display shows for the settings.
std::array<std::string, 4> GraphicsSequenceLines(const SequenceSettings& settings);

}  // namespace kv::skeds
