#pragma once

#include <functional>
#include <vector>

#include "platform/machine.h"
#include "screen/help_hooks.h"
#include "screen/help_topics.h"

namespace kv::shell {

// One choice of the utilities menu: the key that picks it and what it does. A choice
// without an action is read and ignored like any other key until its screen exists.
struct UtilityItem {
  char key = 0;
  std::function<void()> action;
  bool marksRestart = false;  // its program changes files kvtrack loaded at start-up
  bool hidesCursor = false;   // its screen wants no cursor
};

inline constexpr bool kMarksRestart = true;

// The menu's help topic and key help page.
inline constexpr std::string_view kUtilitiesHelpTopic = screen::topic::kUtilities;
inline constexpr int kUtilitiesKeyPage = 6;

// F10: draws the menu, runs the chosen items (the menu is drawn again after each) until
// Esc, which leaves the screen cleared white on black with the cursor hidden. Returns
// whether a restart was marked on this visit.
bool UtilitiesMenu(platform::Machine& pc, const std::vector<UtilityItem>& items,
                   const platform::CursorShape& cursor, const screen::HelpHooks& help);

}  // namespace kv::shell
