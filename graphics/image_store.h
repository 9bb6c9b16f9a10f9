#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics_driver.h"

namespace kv::graphics {

// Mode bits of a saved image.
inline constexpr int kStripOrderMask = 0x07;  // 0 top to bottom ... 7 middle outwards sideways
inline constexpr int kColumnStrips = 0x02;    // orders 2, 3, 6 and 7 cut columns
inline constexpr int kCompressed = 0x10;
inline constexpr int kAlwaysFile = 0x80;

// The error state: success, a file failed or a strip was short, an invalid slot.
inline constexpr int kImageOk = 0;
inline constexpr int kImageFileError = 1;
inline constexpr int kImageBadSlot = 2;

inline constexpr std::size_t kImageHeaderBytes = 20;
inline constexpr unsigned kTooLargeImage = 65535;

// The 20-byte header of an image, as it stands at the start of an image file.
struct ImageHeader {
  std::uint16_t imageId = 0;
  std::uint16_t bufferSize = 0;
  std::uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint16_t mode = 0;
  std::uint16_t stripThickness = 0;
  std::uint16_t stripCount = 0;
  std::uint16_t imageSize = 0;
};

// "KV" and the image number in five digits, ".IMG", after the directory prefix.
std::string ImageFileName(int imageId, const std::string& directoryPrefix = {});

// Two slots that keep a rectangle of the graphics screen: in their buffer when it fits,
// otherwise in an image file, cut into strips of rows (or columns) that are each run-length
// coded when asked. The buffers stay for the rest of the run once allocated.
class ImageStore {
 public:
  explicit ImageStore(std::string directoryPrefix = {}) : prefix_(std::move(directoryPrefix)) {}

  // A new buffer of `size` bytes for the slot; false for a bad slot or size.
  bool AllocateSlotBuffer(int slot, unsigned size);
  bool SaveImage(platform::graphics::GraphicsDriver& g, int imageId, int slot, int x1, int y1,
                 int x2, int y2, int mode);
  bool RestoreImage(platform::graphics::GraphicsDriver& g, int imageId, int slot, bool deleteFile);
  int Error() const { return error_; }
  // Whether a slot holds an image in its buffer (not in a file).
  bool InMemory(int slot) const;

 private:
  struct Slot {
    std::vector<std::uint8_t> buffer;  // its size is the slot's BufferSize
    int x = 0, y = 0;
    std::size_t inMemorySize = 0;
    ImageHeader header;
  };
  struct Strip {
    int left, top, right, bottom;
  };

  bool ValidSlot(int slot);
  bool WriteFile(platform::graphics::GraphicsDriver& g, Slot& slot);
  bool ReadFile(platform::graphics::GraphicsDriver& g, Slot& slot, const std::string& path);
  static std::vector<Strip> StripsOf(const ImageHeader& header);

  std::string prefix_;
  std::array<Slot, 2> slots_;
  int error_ = kImageOk;
};

}  // namespace kv::graphics
