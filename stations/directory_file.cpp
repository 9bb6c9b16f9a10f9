/*
 * Reads and writes the station directory as a flat file of fixed-size records, where record n
 * starts at byte n times the record size. Reads open the file afresh for each scan or single read,
 * or keep it open in a DirectoryReader for a run of reads. The file's length is split into whole
 * records and the stray bytes of a partial one. A read that fails throws ProgramExit with the disk
 * read code, which ends the program. Writes go through the platform's whole-write helper and
 * return its outcome.
 */
#include "stations/directory_file.h"

#include <algorithm>
#include <fstream>

#include "platform/program_exit.h"
#include "screen/text_helpers.h"

namespace kv::stations {

namespace {

constexpr auto kRecordSize = static_cast<std::int64_t>(kStationRecordSize);

[[noreturn]] void Fail(int code, const std::string& what) {
  throw platform::ProgramExit{code, std::string(kDirectoryFile) + " " + what + "."};
}

std::string RecordName(std::int64_t number) {
  return "record " + std::to_string(number);
}

DirectoryFileSize SizeOf(std::istream& file) {
  file.seekg(0, std::ios::end);
  const std::int64_t bytes = file.tellg();
  if (bytes < 0) Fail(kDiskReadError, "cannot be measured");
  // For example, with a record size of 100, a 250-byte file gives 2 records and 50 stray bytes.
  return {bytes / kRecordSize, bytes % kRecordSize};
}

StationRecord ReadAt(std::istream& file, std::int64_t number) {
  StationRecordBytes bytes;
  // No bounds check here: each caller keeps number within the whole records.
  file.seekg(number * kRecordSize);
  file.read(reinterpret_cast<char*>(bytes.data()), kRecordSize);
  if (!file) Fail(kDiskReadError, RecordName(number) + " cannot be read");
  return DecodeStationRecord(bytes);
}

std::ifstream OpenForReading() {
  return std::ifstream(std::string(kDirectoryFile), std::ios::binary);
}

}  // namespace

std::optional<DirectoryScan> ScanDirectoryFile(std::size_t limit) {
  std::ifstream file = OpenForReading();
  if (!file) return std::nullopt;
  DirectoryScan scan;
  scan.size = SizeOf(file);
  // Only whole records are read, and no more than limit, so a partial record at the end is never
  // decoded.
  const auto count = std::min<std::int64_t>(scan.size.records, static_cast<std::int64_t>(limit));
  for (std::int64_t n = 0; n < count; ++n) {
    scan.calls.push_back(screen::RemoveSpaces(ReadAt(file, n).call));
  }
  return scan;
}

RecordRead ReadDirectoryRecord(std::int64_t number, StationRecord& record) {
  std::optional<DirectoryReader> reader = DirectoryReader::Open();
  if (!reader) return RecordRead::kCannotOpen;
  return reader->Read(number, record);
}

std::optional<DirectoryReader> DirectoryReader::Open() {
  std::ifstream file = OpenForReading();
  if (!file) return std::nullopt;
  const std::int64_t records = SizeOf(file).records;
  return DirectoryReader(std::move(file), records);
}

RecordRead DirectoryReader::Read(std::int64_t number, StationRecord& record) {
  if (number < 0 || number >= records_) return RecordRead::kNoSuchRecord;
  record = ReadAt(file_, number);
  return RecordRead::kRead;
}

WritableDirectoryFile DirectoryFileSizeForWriting() {
  const platform::WritableLength length = platform::LengthForWriting(std::string(kDirectoryFile));
  return {length.opened, {length.bytes / kRecordSize, length.bytes % kRecordSize}};
}

platform::WriteOutcome WriteDirectoryRecord(std::int64_t number, const StationRecord& record) {
  const StationRecordBytes bytes = EncodeStationRecord(record);
  return platform::WriteWholeAt(
      std::string(kDirectoryFile), number * kRecordSize,
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kv::stations
