/*
 * Walks the table once in its order and reports each timed entry whose next neighbour's key falls
 * inside the conflict window.
 */
#include "skeds/sked_conflicts.h"

namespace kv::skeds {

std::vector<int> FindSkedConflicts(const ScheduleTable& table) {
  std::vector<int> pairs;
  for (int i = 0; i + 1 < table.Count(); ++i) {
    const engine::Real key = table.entries[i].key;
    if (key < kConflictKeyLimit && table.entries[i + 1].key < key + kSkedConflictDays) {
      pairs.push_back(i);
    }
  }
  return pairs;
}

}  // namespace kv::skeds
