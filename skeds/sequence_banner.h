#pragma once

#include "platform/machine.h"
#include "skeds/sequence_settings.h"

namespace kv::skeds {

// The whole text screen yellow on blue with the side's name in large block letters: a big
// E at column 29 followed by "AST", or a big W at column 27 followed by "EST", from row 7.
void DrawSequenceBanner(platform::Machine& pc, SequenceSide side);

}  // namespace kv::skeds
