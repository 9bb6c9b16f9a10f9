/*
 * Loads, defaults and saves the station configuration file for the form. LoadForEditing falls back
 * to the starting values when the file is missing or cannot be parsed, and says which in a message
 * for the operator. SaveConfiguration formats the configuration and hands it to a file replace
 * that keeps a backup, turning a failure into a message.
 */
#include "tools/config/configuration_file.h"

#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/text_reader.h"
#include "shell/configuration_writer.h"

namespace kv::config {

namespace {
const std::string kConfigurationFile(shell::kConfigurationFile);
}  // namespace

shell::Configuration StartingConfiguration() {
  shell::Configuration c;
  c.pageLength = 60;
  c.band = 144;
  c.defaultFrequency = "100";
  c.toneHz = 700;
  c.morseSpeed = 20;
  c.audioAlerts = "On";
  c.skedAlert = "On";
  c.display = "Color";
  c.searchDays = "All days";
  c.searchElevationLimit = 90;
  c.searchMaxNrLimit = 3;
  c.searchDgrdLimit = 3;
  return c;
}

LoadedConfiguration LoadForEditing() {
  const std::optional<std::string> text = platform::ReadFile(kConfigurationFile);
  // A missing file is not an error: fromFile stays false, and the form then starts with the
  // position blank.
  if (!text) {
    return {StartingConfiguration(), false,
            "No KV_CFG.DAT yet: fill in your call, grid and position, then F10 saves."};
  }
  try {
    return {shell::ParseConfiguration(*text), true, {}};
  } catch (const platform::ReadError& e) {
    return {StartingConfiguration(), false, "KV_CFG.DAT " + std::string(e.what()) + "."};
  }
}

std::optional<std::string> SaveConfiguration(const shell::Configuration& config) {
  // The text is formatted whole before the replace is attempted, so a formatting step never leaves
  // a half-written file.
  const std::optional<std::string> failed = platform::ReplaceFileWithBackup(
      kConfigurationFile, shell::FormatConfiguration(config), kBackupFile, kWorkFile);
  if (failed) return "KV_CFG.DAT is unchanged: " + *failed + ".";
  return std::nullopt;
}

}  // namespace kv::config
