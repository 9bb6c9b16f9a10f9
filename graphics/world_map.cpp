/*
 * Loads the map file as 4-byte records, each of two little-endian signed 16-bit words. The first
 * record holds the extents, taken as absolute values; each later record is a dot's x and y.
 */
#include "graphics/world_map.h"

#include <cstdint>
#include <cstdlib>

#include "platform/dos_error.h"
#include "platform/files.h"
#include "platform/program_exit.h"

namespace kv::graphics {

namespace {
constexpr int kDiskReadError = 100;
constexpr std::size_t kRecordBytes = 4;

[[noreturn]] void Fail(int code, const std::string& path, const std::string& what) {
  throw platform::ProgramExit{code, path + " " + what + "."};
}

int Word(const std::string& data, std::size_t at) {
  // Bytes 0x34 0x12 give 0x1234; bytes 0xFF 0xFF give -1 through the int16 cast.
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(data[at]) |
                                   static_cast<std::uint8_t>(data[at + 1]) << 8);
}
}  // namespace

WorldMap ReadWorldMap(const std::string& path) {
  const std::optional<std::string> data = platform::ReadFile(path);
  if (!data) Fail(platform::kDosFileNotFound, path, "cannot be opened");
  // A file shorter than one record, or with a partial record at the end, is refused before any
  // word is read, so Word never reads past the data.
  if (data->size() < kRecordBytes || data->size() % kRecordBytes != 0) {
    Fail(kDiskReadError, path, "is damaged: its size is not a whole number of records");
  }
  WorldMap map;
  map.width = std::abs(Word(*data, 0));
  map.height = std::abs(Word(*data, 2));
  if (map.width == 0 || map.height == 0) Fail(kDiskReadError, path, "is damaged: no extents");
  // Every record after the first is one dot.
  map.dots.reserve(data->size() / kRecordBytes - 1);
  for (std::size_t at = kRecordBytes; at < data->size(); at += kRecordBytes) {
    map.dots.push_back({Word(*data, at), Word(*data, at + 2)});
  }
  return map;
}

}  // namespace kv::graphics
