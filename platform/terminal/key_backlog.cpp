/*
 * Holds keys the ring cannot take yet, dropping new ones past kMaxKeys, and moves them over oldest
 * first.
 */
#include "platform/terminal/key_backlog.h"

namespace kv::platform {

void KeyBacklog::Add(KeyWord key) {
  if (keys_.size() < kMaxKeys) keys_.push_back(key);
}

bool KeyBacklog::FeedInto(KeyRing& ring) {
  bool fed = false;
  // Stops at the first key Push refuses, leaving it at the front.
  while (!keys_.empty() && ring.Push(keys_.front())) {
    keys_.pop_front();
    fed = true;
  }
  return fed;
}

}  // namespace kv::platform
