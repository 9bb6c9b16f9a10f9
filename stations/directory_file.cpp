#include "stations/directory_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/dos_error.h"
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
  return {bytes / kRecordSize, bytes % kRecordSize};
}

StationRecord ReadAt(std::istream& file, std::int64_t number) {
  StationRecordBytes bytes;
  file.seekg(number * kRecordSize);
  file.read(reinterpret_cast<char*>(bytes.data()), kRecordSize);
  if (!file) Fail(kDiskReadError, RecordName(number) + " cannot be read");
  return DecodeStationRecord(bytes);
}

std::ifstream OpenForReading() {
  return std::ifstream(std::string(kDirectoryFile), std::ios::binary);
}

// In place, without truncating: the file must already exist. `error` gets the DOS code
// of a failure (a read-only file is access denied, not "not found").
std::fstream OpenForWriting(int& error) {
  errno = 0;
  std::fstream file(std::string(kDirectoryFile), std::ios::binary | std::ios::in | std::ios::out);
  error = file ? 0 : platform::DosErrorFromErrno(errno);
  return file;
}

std::fstream OpenForWriting() {
  int error = 0;
  std::fstream file = OpenForWriting(error);
  if (error != 0) Fail(error, "cannot be opened for writing");
  return file;
}

}  // namespace

std::optional<DirectoryScan> ScanDirectoryFile(std::size_t limit) {
  std::ifstream file = OpenForReading();
  if (!file) return std::nullopt;
  DirectoryScan scan;
  scan.size = SizeOf(file);
  const auto count = std::min<std::int64_t>(scan.size.records, static_cast<std::int64_t>(limit));
  for (std::int64_t n = 0; n < count; ++n) {
    scan.calls.push_back(screen::RemoveSpaces(ReadAt(file, n).call));
  }
  return scan;
}

RecordRead ReadDirectoryRecord(std::int64_t number, StationRecord& record) {
  std::ifstream file = OpenForReading();
  if (!file) return RecordRead::kCannotOpen;
  if (number < 0 || number >= SizeOf(file).records) return RecordRead::kNoSuchRecord;
  record = ReadAt(file, number);
  return RecordRead::kRead;
}

DirectoryFileSize DirectoryFileSizeForWriting() {
  std::fstream file = OpenForWriting();
  return SizeOf(file);
}

void WriteDirectoryRecord(std::int64_t number, const StationRecord& record) {
  const int error = TryWriteDirectoryRecord(number, record);
  if (error == kDiskWriteError) Fail(error, RecordName(number) + " cannot be written");
  if (error != 0) Fail(error, "cannot be opened for writing");
}

int TryWriteDirectoryRecord(std::int64_t number, const StationRecord& record) {
  int error = 0;
  std::fstream file = OpenForWriting(error);
  if (error != 0) return error;
  const StationRecordBytes bytes = EncodeStationRecord(record);
  file.seekp(number * kRecordSize);
  file.write(reinterpret_cast<const char*>(bytes.data()), kRecordSize);
  file.close();
  return file.fail() ? kDiskWriteError : 0;
}

}  // namespace kv::stations
