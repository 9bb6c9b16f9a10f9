#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kv::platform {

// One keyboard buffer entry as the BIOS stores it: ASCII character and scan code.
// Extended keys (function, cursor, Alt, Ctrl) have character 0.
struct KeyWord {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool operator==(const KeyWord&) const = default;
};

// The BIOS keyboard ring buffer: 16 word slots, one always left free, so it holds
// at most 15 keys; a key pushed into a full buffer is dropped.
class KeyRing {
 public:
  static constexpr int kSlots = 16;

  bool Push(KeyWord key);  // false when the buffer is full and the key was dropped
  std::optional<KeyWord> Pop();
  bool Empty() const { return head_ == tail_; }
  bool Full() const { return Next(tail_) == head_; }
  int Count() const { return (tail_ - head_ + kSlots) % kSlots; }
  void Clear() { head_ = tail_; }

 private:
  static int Next(int i) { return (i + 1) % kSlots; }
  std::array<KeyWord, kSlots> slots_{};
  int head_ = 0;
  int tail_ = 0;
};

}  // namespace kv::platform
