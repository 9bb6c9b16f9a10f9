#pragma once

#include <string>
#include <string_view>

#include "engine/real.h"
#include "shell/configuration.h"

namespace kv::shell {

// The text of "KV_CFG.DAT" for a configuration, in exactly the form ParseConfiguration
// reads: 36 lines ended by CR LF; each text cut to its width (and before any line end or
// Ctrl+Z, which the reader would stop at); numbers in decimal; line 6 the six position
// numbers separated by blanks. Reading the text back gives the same configuration.
std::string FormatConfiguration(const Configuration& config);

// A real as the configuration file holds it: the shortest plain decimal that reads back
// to exactly the same value (10, 2.5, 0.1), at most 32 characters.
std::string FormatConfigurationReal(engine::Real value);

}  // namespace kv::shell
