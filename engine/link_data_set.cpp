/*
 * Stores SNR calculator data sets as fixed 80-byte records in a binary file: a little-endian
 * 16-bit band followed by thirteen 6-byte reals in one shared field order. Encode and decode
 * convert between a set and a record. ReadDataSet and WriteDataSet seek to record n - 1; reading
 * treats missing bytes as zeros, and writing first pads a short file with empty records.
 */
#include "engine/link_data_set.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/six_byte_real.h"

namespace kv::engine {

namespace {

// Record order of the real fields, from offset 2 on, 6 bytes each.
template <typename DataSet>
auto RealFields(DataSet& d) {
  // One template serves const and non-const sets, so encode and decode use the identical order; 2
  // + 13*6 fills the 80 bytes exactly.
  return std::array{&d.a.antennaGain, &d.b.antennaGain, &d.a.outputPower, &d.b.outputPower,
                    &d.a.txLineLoss,  &d.b.txLineLoss,  &d.a.rxLineLoss,  &d.b.rxLineLoss,
                    &d.a.noiseFigure, &d.b.noiseFigure, &d.a.bandwidth,   &d.b.bandwidth,
                    &d.skyTemp};
}

constexpr std::size_t kFirstRealOffset = 2;
constexpr std::size_t kRealBytes = 6;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ValidSetNumber(int setNumber) {
  return setNumber >= 1 && setNumber <= kDataSetCount;
}

long RecordOffset(int setNumber) {
  // Set 3 starts at byte 160.
  return static_cast<long>(setNumber - 1) * kDataSetBytes;
}

// Closing is checked: a write is only done once its buffer reached the file.
bool Close(File file) {
  // release hands the stream over so the deleter does not close it a second time.
  return std::fclose(file.release()) == 0;
}

File OpenForUpdate(const std::string& path) {
  File file(std::fopen(path.c_str(), "r+b"));
  // Creating with w+b, which empties a file, is tried only when the file does not exist; other
  // open failures are returned as they are.
  if (!file && errno == ENOENT) file.reset(std::fopen(path.c_str(), "w+b"));
  return file;
}

bool PadTo(std::FILE* file, long offset) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(file);
  if (size < 0) return false;
  const DataSetRecord empty{};
  // Writes zero bytes from the current end up to the offset, at most one record per fwrite: an
  // 80-byte file padded for set 4 gets 160 bytes in two chunks. A file that is already long enough
  // is left untouched.
  for (long missing = offset - size; missing > 0;) {
    const auto chunk = static_cast<std::size_t>(std::min<long>(missing, kDataSetBytes));
    if (std::fwrite(empty.data(), 1, chunk, file) != chunk) return false;
    missing -= static_cast<long>(chunk);
  }
  return true;
}

}  // namespace

DataSetRecord EncodeDataSet(const LinkDataSet& dataSet) {
  DataSetRecord record{};
  const auto band = static_cast<std::uint16_t>(dataSet.band);
  record[0] = static_cast<std::uint8_t>(band);
  record[1] = static_cast<std::uint8_t>(band >> 8);
  std::size_t offset = kFirstRealOffset;
  for (const Real* field : RealFields(dataSet)) {
    const SixByteReal bytes = EncodeSixByteReal(*field);
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<long>(offset));
    offset += kRealBytes;
  }
  return record;
}

LinkDataSet DecodeDataSet(const DataSetRecord& record) {
  LinkDataSet dataSet;
  // Low byte first; the cast back to signed 16 bits turns stored values from 32768 up into
  // negative bands.
  dataSet.band = static_cast<std::int16_t>(record[0] | (record[1] << 8));
  std::size_t offset = kFirstRealOffset;
  for (Real* field : RealFields(dataSet)) {
    SixByteReal bytes;
    std::copy_n(record.begin() + static_cast<long>(offset), kRealBytes, bytes.begin());
    *field = DecodeSixByteReal(bytes);
    offset += kRealBytes;
  }
  return dataSet;
}

DataSetRead ReadDataSet(int setNumber, const std::string& path) {
  if (!ValidSetNumber(setNumber)) return {LinkFileStatus::kBadSetNumber, {}};
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {LinkFileStatus::kCannotOpen, {}};
  DataSetRecord record{};
  if (std::fseek(file.get(), RecordOffset(setNumber), SEEK_SET) != 0) {
    return {LinkFileStatus::kIoError, {}};
  }
  // A short read is not an error: the record was zeroed beforehand, so bytes beyond the end stay
  // zero and decode as the empty set. Only ferror fails the read.
  std::fread(record.data(), 1, record.size(), file.get());
  if (std::ferror(file.get())) return {LinkFileStatus::kIoError, {}};
  return {LinkFileStatus::kOk, DecodeDataSet(record)};
}

LinkFileStatus WriteDataSet(int setNumber, const LinkDataSet& dataSet, const std::string& path) {
  if (!ValidSetNumber(setNumber)) return LinkFileStatus::kBadSetNumber;
  File file = OpenForUpdate(path);
  if (!file) return LinkFileStatus::kCannotOpen;
  const DataSetRecord record = EncodeDataSet(dataSet);
  const long offset = RecordOffset(setNumber);
  // The seek back is needed because PadTo leaves the position at the end of the file; the chain
  // stops at the first failure.
  const bool written = PadTo(file.get(), offset) && std::fseek(file.get(), offset, SEEK_SET) == 0 &&
                       std::fwrite(record.data(), 1, record.size(), file.get()) == record.size();
  // Closing runs even after a failed write, so the stream is always released, and a failed close
  // also makes the result kIoError.
  const bool closed = Close(std::move(file));
  return written && closed ? LinkFileStatus::kOk : LinkFileStatus::kIoError;
}

}  // namespace kv::engine
