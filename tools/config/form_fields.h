#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/configuration.h"
#include "tools/config/value_checks.h"

namespace kv::config {

// One entry of the form: where it stands, what it says, and how its text goes to and
// from the configuration.
struct FormField {
  int line = 0;                           // the line of "KV_CFG.DAT" it edits
  std::string_view label;                 // before the entry; empty for a second entry on a line
  std::string_view help;                  // the help line while the entry is current
  int page = 0;                           // 0: station and alerts, 1: program keys
  int row = 0, column = 0;                // the entry's first cell on the screen
  std::size_t width = 0;                  // characters the entry holds
  bool upperCase = false;                 // letters typed are made capitals
  std::vector<std::string_view> choices;  // Space and the arrows step through them
  std::function<Problem(std::string_view)> check;
  std::function<std::string(const shell::Configuration&)> show;
  // Stores a checked text into the configuration.
  std::function<void(std::string_view, shell::Configuration&)> store;
};

inline constexpr int kFormPages = 2;

// The form's entries in order: every line of the file, line 6 as latitude and longitude.
const std::vector<FormField>& ConfigurationFields();

// The configuration the entries' texts describe, on top of `base`.
shell::Configuration StoreTexts(const std::vector<std::string>& texts, shell::Configuration base);
// The entries' texts for a configuration.
std::vector<std::string> ShowTexts(const shell::Configuration& config);

}  // namespace kv::config
