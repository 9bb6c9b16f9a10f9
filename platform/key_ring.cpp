/*
 * Pushes at the tail and pops at the head, each index wrapping modulo the sixteen slots.
 */
#include "platform/key_ring.h"

namespace kv::platform {

bool KeyRing::Push(KeyWord key) {
  if (Full()) return false;
  slots_[tail_] = key;
  tail_ = Next(tail_);
  return true;
}

std::optional<KeyWord> KeyRing::Pop() {
  if (Empty()) return std::nullopt;
  KeyWord key = slots_[head_];
  head_ = Next(head_);
  return key;
}

}  // namespace kv::platform
