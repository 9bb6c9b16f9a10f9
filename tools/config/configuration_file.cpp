#include "tools/config/configuration_file.h"

#include "platform/file_ops.h"
#include "platform/files.h"
#include "platform/text_reader.h"
#include "shell/configuration_writer.h"

namespace kv::config {

namespace {
const std::string kConfigurationFile(shell::kConfigurationFile);

std::string Failure(const std::string& what, const platform::FileOutcome& outcome) {
  return what + ": " + outcome.Text() + ".";
}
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
  const platform::FileOutcome written =
      platform::WriteWholeFile(kWorkFile, shell::FormatConfiguration(config));
  if (!written.Ok()) {
    platform::RemoveFile(kWorkFile);
    return Failure("KV_CFG.DAT cannot be written", written);
  }
  const bool hadFile = platform::NameExists(kConfigurationFile);
  if (hadFile) {
    const platform::FileOutcome kept = platform::ReplaceFile(kConfigurationFile, kBackupFile);
    if (!kept.Ok()) {
      platform::RemoveFile(kWorkFile);
      return Failure("KV_CFG.BAK cannot be made", kept);
    }
  }
  const platform::FileOutcome placed = platform::RenameFile(kWorkFile, kConfigurationFile);
  if (!placed.Ok()) {
    if (hadFile) platform::RenameFile(kBackupFile, kConfigurationFile);
    platform::RemoveFile(kWorkFile);
    return Failure("KV_CFG.DAT cannot be written", placed);
  }
  return std::nullopt;
}

}  // namespace kv::config
