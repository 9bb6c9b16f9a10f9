/*
 * Reads a help file from the first configured folder that has it, turning a failed read into a DOS
 * error code.
 */
#include "screen/help_settings.h"

#include "platform/dos_error.h"
#include "platform/files.h"

namespace kv::screen {

namespace {
std::string InFolder(const std::string& folder, const std::string& name) {
  // An empty folder gives the bare name; "HELP" gives "HELP/" followed by the name.
  return folder.empty() ? name : folder + "/" + name;
}
}  // namespace

HelpData ReadHelpData(const HelpSettings& settings, const std::string& name) {
  for (const std::string& folder : settings.folders) {
    const std::string path = InFolder(folder, name);
    if (!platform::PathExists(path)) continue;
    int errorNumber = 0;
    std::optional<std::string> text = platform::ReadFile(path, errorNumber);
    // A file that exists but fails to read ends the search; later folders are not tried.
    if (!text) return {{}, platform::DosErrorFromErrno(errorNumber)};
    return {std::move(*text), 0};
  }
  return {{}, platform::kDosFileNotFound};
}

}  // namespace kv::screen
