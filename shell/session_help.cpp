#include "shell/session_help.h"

#include "platform/program_folder.h"
#include "screen/key_help.h"
#include "screen/topic_help.h"

namespace kv::shell {

std::vector<std::string> HelpFolders() {
  std::vector<std::string> folders{""};
  const std::string own = platform::ProgramFolder();
  if (!own.empty()) folders.push_back(own);
  return folders;
}

screen::HelpSettings SessionHelpSettings(Session& session) {
  screen::HelpSettings settings;
  settings.folders = HelpFolders();
  settings.morse = session.morse;
  settings.cursor = session.savedCursor;
  settings.programKeys = session.config.programKeys;
  settings.mouse = &session.mouse;
  // Graphics mode keeps its image while a help screen covers it: the graphics display
  // fills saveGraphics and restoreGraphics here while session.flags.graphicsMode is on.
  return settings;
}

screen::HelpHooks SessionHelpHooks(platform::Machine& pc, Session& session) {
  screen::HelpHooks hooks;
  hooks.topic = [&pc, &session](std::string_view topic) {
    screen::ShowTopicHelp(pc, SessionHelpSettings(session), topic);
  };
  hooks.keyPage = [&pc, &session](int page) {
    session.lastKeyPage = screen::ShowKeyHelp(pc, SessionHelpSettings(session), page);
  };
  return hooks;
}

}  // namespace kv::shell
