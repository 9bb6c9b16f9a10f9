#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "screen/help_hooks.h"
#include "screen/help_settings.h"
#include "shell/session.h"

namespace kv::shell {

// Where kvtrack looks for its help files: the station folder (the current directory)
// first, then the folder of its own binary.
std::vector<std::string> HelpFolders();

// What the help screens need of the session: the folders, the Morse, the cursor, the
// program keys for key page 3 and the mouse.
screen::HelpSettings SessionHelpSettings(Session& session);

// Shift+F1 (topic help) and Alt+H (key help pages) for every screen of the session. The
// hooks hold references to `pc` and `session`, which outlive every screen. `hooks.topic`
// is also what the dialogs with a single help function take.
screen::HelpHooks SessionHelpHooks(platform::Machine& pc, Session& session);

}  // namespace kv::shell
