#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace kv::config {

// The form as it is being edited: one text per entry of ConfigurationFields().
struct FormState {
  std::vector<std::string> texts;
  std::size_t current = 0;  // the entry being edited
  std::size_t cursor = 0;   // in its text
  std::string message;      // shown in place of the help line until the next key
};

// Saves the checked texts: nothing when it worked, else what failed.
using SaveTexts = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

enum class FormEnd { kSaved, kLeft };

// The full-screen form: two pages of labelled entries with a help line. Arrows, Tab and
// Enter move between entries (an entry changed is checked before it is left), PgUp and
// PgDn turn the page, Space steps a choice, typing edits (a character past the entry's
// width is refused with the short tone). F10 checks every entry and saves; Esc leaves,
// asking first when something was changed.
FormEnd RunConfigurationForm(platform::Machine& pc, FormState& state, const SaveTexts& save);

}  // namespace kv::config
