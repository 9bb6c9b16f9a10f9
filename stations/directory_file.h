#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/whole_write.h"
#include "stations/station_record.h"

namespace kv::stations {

inline constexpr std::string_view kDirectoryFile = "KV3_DIR.DAT";

// The old run time's error codes for a file that cannot be read or written; a failure
// where the file must work ends the program with one of them.
inline constexpr int kDiskReadError = 100;
inline constexpr int kDiskWriteError = 101;

// The file's shape: its whole records and the bytes of a partial record after them.
struct DirectoryFileSize {
  std::int64_t records = 0;
  std::int64_t strayBytes = 0;
};

// The Calls of the first `limit` records and the file's shape; nothing when the file
// cannot be opened. A record that cannot be read ends the program.
struct DirectoryScan {
  DirectoryFileSize size;
  std::vector<std::string> calls;
};
std::optional<DirectoryScan> ScanDirectoryFile(std::size_t limit);

// One record read into `record`. A record that cannot be read ends the program.
enum class RecordRead { kRead, kCannotOpen, kNoSuchRecord };
RecordRead ReadDirectoryRecord(std::int64_t number, StationRecord& record);

// For changes: the file's shape, once it opened for writing.
struct WritableDirectoryFile {
  platform::WriteOutcome opened;
  DirectoryFileSize size;
};
WritableDirectoryFile DirectoryFileSizeForWriting();
// Writes a record at its place; one just past the last record extends the file. A write
// that fails leaves the file's length as it was and never creates the file.
platform::WriteOutcome WriteDirectoryRecord(std::int64_t number, const StationRecord& record);

// The directory held open for a run of reads within one operation (the schedule
// summaries read a record for each schedule). A record that cannot be read ends the
// program.
class DirectoryReader {
 public:
  // Nothing when the file cannot be opened.
  static std::optional<DirectoryReader> Open();
  // kRead or kNoSuchRecord.
  RecordRead Read(std::int64_t number, StationRecord& record);

 private:
  DirectoryReader(std::ifstream file, std::int64_t records)
      : file_(std::move(file)), records_(records) {}
  std::ifstream file_;
  std::int64_t records_ = 0;
};

}  // namespace kv::stations
