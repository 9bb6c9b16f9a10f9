#pragma once

#include <optional>
#include <string_view>

#include "engine/real.h"

namespace kv::stations {

// A decimal number as the old run time reads one: an optional sign, digits with an
// optional fraction, an optional exponent, and nothing else (no blanks either).
std::optional<engine::Real> ReadDecimalNumber(std::string_view text);

}  // namespace kv::stations
