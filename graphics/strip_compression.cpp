/*
 * Run-length codes a byte strip and undoes it. CompressStrip walks forward, emitting literal bytes
 * or (value, count, 0) triples, and keeps the raw bytes when coding saves nothing. DecompressStrip
 * reads the coded part backwards from the end, spotting each triple by its trailing zero, fills
 * the output from the back, and finally copies the raw prefix before `split` in front.
 */
#include "graphics/strip_compression.h"

#include <algorithm>

namespace kv::graphics {

namespace {
constexpr std::size_t kLongestRun = 255;
constexpr std::size_t kShortestTriple = 4;
}  // namespace

StoredStrip CompressStrip(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> coded;
  coded.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    const std::uint8_t value = raw[i];
    std::size_t run = 1;
    while (i + run < raw.size() && raw[i + run] == value && run < kLongestRun) ++run;
    // A zero run of any length becomes a triple, because a lone zero would read as the end of a
    // triple. Example: {5,5,5,5} gives {5,4,0}, while {5,5} stays {5,5}.
    if (value == 0 || run >= kShortestTriple) {
      coded.insert(coded.end(), {value, static_cast<std::uint8_t>(run), 0});
    } else {
      coded.insert(coded.end(), run, value);
    }
    i += run;
  }
  // When coding is not shorter, the raw bytes are kept with split equal to their length, so the
  // decoder only copies them.
  if (coded.size() >= raw.size()) return {raw, static_cast<std::uint16_t>(raw.size())};
  return {std::move(coded), 0};
}

std::optional<std::vector<std::uint8_t>> DecompressStrip(const std::vector<std::uint8_t>& bytes,
                                                         std::size_t split, std::size_t length) {
  if (split > bytes.size()) return std::nullopt;
  std::vector<std::uint8_t> out(length);
  std::size_t end = length;  // filled backwards from the end
  std::size_t pos = bytes.size();
  // Each step reads one item from the back: a non-zero byte is a literal, and a zero closes a
  // triple whose count and value sit just before it.
  while (pos > split) {
    if (bytes[pos - 1] != 0) {
      if (end == 0) return std::nullopt;
      out[--end] = bytes[--pos];
      continue;
    }
    // A triple needs all three of its bytes above the raw prefix.
    if (pos - split < 3) return std::nullopt;
    const std::size_t count = bytes[pos - 2];
    const std::uint8_t value = bytes[pos - 3];
    // A zero count, or more bytes than are still unfilled, means the data does not make this
    // strip.
    if (count == 0 || count > end) return std::nullopt;
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(end - count),
              out.begin() + static_cast<std::ptrdiff_t>(end), value);
    end -= count;
    pos -= 3;
  }
  // Once all items are read, the unfilled front must be exactly as long as the raw prefix that
  // fills it.
  if (end != split) return std::nullopt;
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(split), out.begin());
  return out;
}

}  // namespace kv::graphics
