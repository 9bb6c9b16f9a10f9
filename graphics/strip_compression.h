#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kv::graphics {

// A strip as it is stored: its bytes and the split before which they are raw.
struct StoredStrip {
  std::vector<std::uint8_t> bytes;
  std::uint16_t split = 0;
};

// Run-length codes a strip: a non-zero byte stands for itself, the three bytes (value,
// count, 0) for count copies of value. Runs longer than 3 and every run of zeros become
// triples, so a zero never stands alone and always ends a triple; the items read
// unambiguously backwards from the end. When that would not be shorter the strip stays
// raw (split = its length).
StoredStrip CompressStrip(const std::vector<std::uint8_t>& raw);

// The raw strip of `length` bytes back; nothing when the stored bytes do not make one.
std::optional<std::vector<std::uint8_t>> DecompressStrip(const std::vector<std::uint8_t>& bytes,
                                                         std::size_t split, std::size_t length);

}  // namespace kv::graphics
