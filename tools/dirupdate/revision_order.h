#pragma once

#include <cstdint>

namespace kv::dirupdate {

// Whether a list revision (YYMMDD with a two-digit year) is newer than the stored one.
// Years 00-49 count as 20xx and 50-99 as 19xx, so that 250101 is newer than 991231;
// 0 (never revised) is older than every date. The numbers themselves stay as they are.
bool IsNewerRevision(std::int32_t candidate, std::int32_t stored);

}  // namespace kv::dirupdate
