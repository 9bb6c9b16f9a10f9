#pragma once

#include <cstddef>
#include <deque>

#include "platform/key_ring.h"

namespace kv::platform {

// Keys that have come from the terminal but do not fit the BIOS keyboard ring yet (a
// pasted call sign, a fast typist): they go into the ring in order as it empties, so the
// programs see the ring's rules and no key is lost.
class KeyBacklog {
 public:
  // Far beyond any paste an operator makes; past it keys are dropped rather than memory
  // taken without end.
  static constexpr std::size_t kMaxKeys = 1 << 16;

  void Add(KeyWord key);
  // Moves keys into the ring while it has room; true when any went in.
  bool FeedInto(KeyRing& ring);
  void Clear() { keys_.clear(); }
  bool Empty() const { return keys_.empty(); }

 private:
  std::deque<KeyWord> keys_;
};

}  // namespace kv::platform
