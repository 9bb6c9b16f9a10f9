#include "tools/dirupdate/revision_order.h"

namespace kv::dirupdate {

namespace {

// The revision as a YYYYMMDD number to compare. Numbers that are no six-digit date (more
// digits, or negative) are compared as they stand.
std::int64_t Chronological(std::int32_t revision) {
  if (revision <= 0 || revision > 999999) return revision;
  const std::int32_t year = revision / 10000;
  const std::int32_t century = year < 50 ? 2000 : 1900;
  return static_cast<std::int64_t>(century + year) * 10000 + revision % 10000;
}

}  // namespace

bool IsNewerRevision(std::int32_t candidate, std::int32_t stored) {
  return Chronological(candidate) > Chronological(stored);
}

}  // namespace kv::dirupdate
