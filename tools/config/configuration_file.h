#pragma once

#include <optional>
#include <string>

#include "shell/configuration.h"

namespace kv::config {

// The previous configuration is kept under this name at every save.
inline constexpr const char* kBackupFile = "KV_CFG.BAK";
inline constexpr const char* kWorkFile = "KV_CFG.TMP";

// The values a new configuration starts from.
shell::Configuration StartingConfiguration();

// "KV_CFG.DAT" as the form starts from it.
struct LoadedConfiguration {
  shell::Configuration config;
  bool fromFile = false;
  std::string message;  // for the operator: no file yet, or why the file could not be read
};
LoadedConfiguration LoadForEditing();

// Writes the configuration as "KV_CFG.DAT", the previous file becoming "KV_CFG.BAK". The
// new file is written whole before anything is renamed; nothing when it worked, else what
// failed (the old file is then where it was).
std::optional<std::string> SaveConfiguration(const shell::Configuration& config);

}  // namespace kv::config
