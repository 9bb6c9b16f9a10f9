#pragma once

#include <string_view>

#include "engine/real.h"

namespace kv::engine {

// One-word rating of a Max NR (dB, either sign): "EXCELLENT" below 0.25 up to "TERRIBLE"
// below 26; empty from 26 on.
std::string_view QualityWord(Real maxNr);

}  // namespace kv::engine
