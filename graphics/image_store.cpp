/*
 * Keeps rectangles of the graphics screen in two slots, either as one raw image in the slot buffer
 * or in a file named from the image number. SaveImage fills the header and keeps the image in
 * memory when it fits and no file is forced; otherwise WriteFile sizes strips from the buffer and
 * writes the 20-byte little-endian header, then each strip, raw or compressed behind a 4-byte
 * prefix, in the order the mode selects. RestoreImage puts an in-memory image back when its number
 * matches; otherwise ReadFile checks the file's header and draws the strips in that same order.
 * error_ holds the outcome of the last call.
 */
#include "graphics/image_store.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "graphics/strip_compression.h"
#include "platform/files.h"

namespace kv::graphics {

namespace pg = platform::graphics;

namespace {
constexpr unsigned kDefaultBufferSize = 5000;
constexpr int kUnitPixels = 2;  // strips are measured in units of two rows (columns)

// Low byte first. For example, 0x1234 is written as 0x34 then 0x12, and GetWord reverses this.
void PutWord(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

std::uint16_t GetWord(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::vector<std::uint8_t> HeaderBytes(const ImageHeader& h) {
  std::vector<std::uint8_t> out;
  // Ten words in this fixed order make the 20 bytes of kImageHeaderBytes, and ParseHeader reads
  // them back at offsets 0 to 18.
  for (unsigned w : {h.imageId, h.bufferSize, h.x1, h.y1, h.x2, h.y2, h.mode, h.stripThickness,
                     h.stripCount, h.imageSize}) {
    PutWord(out, w);
  }
  return out;
}

ImageHeader ParseHeader(const std::uint8_t* p) {
  ImageHeader h;
  h.imageId = GetWord(p);
  h.bufferSize = GetWord(p + 2);
  h.x1 = GetWord(p + 4);
  h.y1 = GetWord(p + 6);
  h.x2 = GetWord(p + 8);
  h.y2 = GetWord(p + 10);
  h.mode = GetWord(p + 12);
  h.stripThickness = GetWord(p + 14);
  h.stripCount = GetWord(p + 16);
  h.imageSize = GetWord(p + 18);
  return h;
}

// The order in which strips 0..n-1 are taken: 0 and 2 forwards, 1 and 3 backwards, 4 and
// 6 from both ends towards the middle, 5 and 7 from the middle outwards.
std::vector<int> StripOrder(int order, int n) {
  std::vector<int> seq;
  for (int i = 0; i < n; ++i) seq.push_back(i);
  // Orders 5 and 7 also reverse here, but the block below replaces the sequence, so this reverse
  // only matters below 4.
  switch (order & 3) {
    case 1:
    case 3:
      std::reverse(seq.begin(), seq.end());
      break;
    default:
      break;
  }
  // Example: with order 4 and n = 5, ends becomes 0, 4, 1, 3, 2. With order 5 it becomes 2, 3, 1,
  // 4, 0. An odd middle strip is taken once.
  if (order >= 4) {
    std::vector<int> ends;
    for (int lo = 0, hi = n - 1; lo <= hi; ++lo, --hi) {
      ends.push_back(lo);
      if (hi != lo) ends.push_back(hi);
    }
    if (order == 5 || order == 7) std::reverse(ends.begin(), ends.end());
    seq = ends;
  }
  return seq;
}
}  // namespace

std::string ImageFileName(int imageId, const std::string& directoryPrefix) {
  char name[16];
  // The modulo keeps the number to five digits; image 1 gives "KV00001.IMG".
  std::snprintf(name, sizeof name, "KV%05d.IMG", imageId % 100000);
  return directoryPrefix + name;
}

bool ImageStore::ValidSlot(int slot) {
  if (slot == 0 || slot == 1) return true;
  error_ = kImageBadSlot;
  return false;
}

bool ImageStore::InMemory(int slot) const {
  // The range is tested here rather than through ValidSlot, so a query never changes error_.
  return (slot == 0 || slot == 1) && slots_[slot].inMemorySize > 0;
}

bool ImageStore::AllocateSlotBuffer(int slot, unsigned size) {
  // The limit keeps the size within the 16-bit bufferSize field of the header.
  if (!ValidSlot(slot) || size == 0 || size > kTooLargeImage) return false;
  slots_[slot].buffer.assign(size, 0);
  slots_[slot].inMemorySize = 0;
  return true;
}

std::vector<ImageStore::Strip> ImageStore::StripsOf(const ImageHeader& h) {
  std::vector<Strip> strips;
  const bool columns = (h.mode & kColumnStrips) != 0;
  // Strip i runs from from + i * thickness to at most `to`. Example: rows 0..349 with thickness
  // 100 and count 4 give 0-99, 100-199, 200-299 and 300-349.
  const int from = columns ? h.x1 : h.y1;
  const int to = columns ? h.x2 : h.y2;
  for (int index : StripOrder(h.mode & kStripOrderMask, h.stripCount)) {
    const int start = from + index * h.stripThickness;
    const int end = std::min(to, start + h.stripThickness - 1);
    // A strip that would start past the rectangle is dropped rather than drawn empty.
    if (start > to) continue;
    strips.push_back(columns ? Strip{start, h.y1, end, h.y2} : Strip{h.x1, start, h.x2, end});
  }
  return strips;
}

bool ImageStore::SaveImage(pg::GraphicsDriver& g, int imageId, int slotNumber, int x1, int y1,
                           int x2, int y2, int mode) {
  if (!ValidSlot(slotNumber)) return false;
  error_ = kImageOk;
  Slot& slot = slots_[slotNumber];
  // A slot holds only one image in memory, so an earlier one still there is first written to its
  // own file, and a failure there abandons this save.
  if (slot.inMemorySize > 0 && !WriteFile(g, slot)) return false;  // one image in memory
  slot.inMemorySize = 0;
  // A slot with no buffer gets 5000 bytes before the fit test below.
  if (slot.buffer.empty() && !AllocateSlotBuffer(slotNumber, kDefaultBufferSize)) return false;

  ImageHeader& h = slot.header;
  h = {};
  h.imageId = static_cast<std::uint16_t>(imageId);
  h.mode = static_cast<std::uint16_t>(mode);
  h.x1 = static_cast<std::uint16_t>(std::min(x1, x2));
  h.y1 = static_cast<std::uint16_t>(std::min(y1, y2));
  h.x2 = static_cast<std::uint16_t>(std::max(x1, x2));
  h.y2 = static_cast<std::uint16_t>(std::max(y1, y2));
  // Here the whole rectangle counts as a single strip; WriteFile recomputes thickness and count
  // when the image goes to a file.
  h.stripThickness = static_cast<std::uint16_t>(h.y2 - h.y1);
  h.stripCount = 1;
  const unsigned size = g.ImageSize(h.x1, h.y1, h.x2, h.y2);
  // A size of 0 from the driver is recorded as 65535, the largest the header holds, which steers
  // the image to a file unless the buffer is bigger.
  h.imageSize = static_cast<std::uint16_t>(size == 0 ? kTooLargeImage : size);

  if ((mode & kAlwaysFile) == 0 && h.imageSize < slot.buffer.size()) {
    std::vector<std::uint8_t> image;
    g.GetImage(h.x1, h.y1, h.x2, h.y2, image);
    // The image is copied into the existing buffer, whose size stays as it was; inMemorySize marks
    // how much of it is used.
    std::copy(image.begin(), image.end(), slot.buffer.begin());
    slot.inMemorySize = image.size();
    slot.x = h.x1;
    slot.y = h.y1;
    return true;
  }
  return WriteFile(g, slot);
}

bool ImageStore::WriteFile(pg::GraphicsDriver& g, Slot& slot) {
  ImageHeader& h = slot.header;
  const bool columns = (h.mode & kColumnStrips) != 0;
  // unit is the byte size of a band two rows (columns) thick across the rectangle.
  const unsigned unit = columns ? g.ImageSize(h.x1, h.y1, h.x1 + kUnitPixels - 1, h.y2)
                                : g.ImageSize(h.x1, h.y1, h.x2, h.y1 + kUnitPixels - 1);
  if (unit == 0) {
    error_ = kImageFileError;
    return false;
  }
  // Growing the buffer to at least one unit keeps stripThickness at 2 or more, so the division
  // below never meets zero.
  if (slot.buffer.size() < unit) slot.buffer.assign(unit, 0);
  const int extent = columns ? h.x2 - h.x1 : h.y2 - h.y1;
  h.bufferSize = static_cast<std::uint16_t>(slot.buffer.size());
  // Example: a 5000-byte buffer and a 164-byte unit give 30 units, so thickness 60. An extent of
  // 349 then gives (349 + 60) / 60 = 6 strips covering rows 0 to 359.
  h.stripThickness = static_cast<std::uint16_t>(slot.buffer.size() / unit * kUnitPixels);
  // Every row (column) of the rectangle is in a strip, the last one included.
  h.stripCount = static_cast<std::uint16_t>((extent + h.stripThickness) / h.stripThickness);

  const std::string path = ImageFileName(h.imageId, prefix_);
  bool ok = true;
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::vector<std::uint8_t> header = HeaderBytes(h);
    file.write(reinterpret_cast<const char*>(header.data()),
               static_cast<std::streamsize>(header.size()));
    for (const Strip& s : StripsOf(h)) {
      std::vector<std::uint8_t> image;
      g.GetImage(s.left, s.top, s.right, s.bottom, image);
      std::vector<std::uint8_t> bytes;
      if (h.mode & kCompressed) {
        StoredStrip stored = CompressStrip(image);
        // A compressed strip is stored as its byte count, then the split word from CompressStrip,
        // then the bytes; ReadFile reads the same 4-byte prefix.
        PutWord(bytes, static_cast<unsigned>(stored.bytes.size()));
        PutWord(bytes, stored.split);
        bytes.insert(bytes.end(), stored.bytes.begin(), stored.bytes.end());
      } else {
        bytes = std::move(image);
      }
      file.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    }
    file.close();
    // The stream state after close covers every write above, so one test catches a failure
    // anywhere in the file.
    ok = static_cast<bool>(file);
  }
  // Once a file has been attempted, the slot no longer counts as holding the image in memory.
  slot.inMemorySize = 0;
  if (!ok) {
    // A partly written file is removed, so a later restore finds no file rather than a broken one.
    platform::RemoveFile(path);
    error_ = kImageFileError;
  }
  return ok;
}

bool ImageStore::RestoreImage(pg::GraphicsDriver& g, int imageId, int slotNumber, bool deleteFile) {
  if (!ValidSlot(slotNumber)) return false;
  error_ = kImageOk;
  Slot& slot = slots_[slotNumber];
  // The memory copy is used only for the same image number; any other number is looked up as a
  // file.
  if (slot.inMemorySize > 0 && slot.header.imageId == imageId) {
    g.PutImage(slot.x, slot.y, slot.buffer.data(), slot.inMemorySize, pg::PutOp::kCopy);
    // With deleteFile the memory copy is given up, just as the file is removed on the file path.
    if (deleteFile) slot.inMemorySize = 0;
    return true;
  }
  const std::string path = ImageFileName(imageId, prefix_);
  const bool ok = ReadFile(g, slot, path);
  // The file is removed whether or not it could be read.
  if (deleteFile) platform::RemoveFile(path);
  return ok;
}

bool ImageStore::ReadFile(pg::GraphicsDriver& g, Slot& slot, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::uint8_t headerBytes[kImageHeaderBytes];
  if (!file.read(reinterpret_cast<char*>(headerBytes), kImageHeaderBytes)) {
    error_ = kImageFileError;
    return false;
  }
  const ImageHeader h = ParseHeader(headerBytes);
  const bool columns = (h.mode & kColumnStrips) != 0;
  const int extent = columns ? h.x2 - h.x1 : h.y2 - h.y1;
  // The strip count must match what WriteFile computes from the extent and thickness, so StripsOf
  // yields the same strips that were written.
  if (h.x1 > h.x2 || h.y1 > h.y2 || h.x2 > g.MaxX() || h.y2 > g.MaxY() || h.stripThickness == 0 ||
      h.bufferSize == 0 || h.stripCount != (extent + h.stripThickness) / h.stripThickness) {
    error_ = kImageFileError;
    return false;
  }
  // The buffer only grows to the header's size, never shrinks.
  if (h.bufferSize > slot.buffer.size()) slot.buffer.assign(h.bufferSize, 0);
  slot.header = h;
  bool ok = true;
  for (const Strip& s : StripsOf(h)) {
    // The driver's size for this strip is the length a raw strip must have and the length
    // DecompressStrip must produce.
    const std::size_t length = g.ImageSize(s.left, s.top, s.right, s.bottom);
    std::vector<std::uint8_t> image;
    if (h.mode & kCompressed) {
      std::uint8_t prefix[4];
      if (!file.read(reinterpret_cast<char*>(prefix), 4)) {
        ok = false;
        break;
      }
      std::vector<std::uint8_t> stored(GetWord(prefix));
      if (!file.read(reinterpret_cast<char*>(stored.data()),
                     static_cast<std::streamsize>(stored.size()))) {
        ok = false;
        break;
      }
      std::optional<std::vector<std::uint8_t>> raw =
          DecompressStrip(stored, GetWord(prefix + 2), length);
      if (!raw) {
        ok = false;
        // The strip's stored bytes are already consumed, so the next strip can still be read and
        // drawn; the call still ends false.
        continue;
      }
      image = std::move(*raw);
    } else {
      image.resize(length);
      // A zero-length strip counts as a failure, like a short read.
      if (length == 0 ||
          !file.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(length))) {
        ok = false;
        break;
      }
    }
    g.PutImage(s.left, s.top, image.data(), image.size(), pg::PutOp::kCopy);
  }
  if (!ok) error_ = kImageFileError;
  return ok;
}

}  // namespace kv::graphics
