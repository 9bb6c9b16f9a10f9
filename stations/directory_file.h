#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stations/station_record.h"

namespace kv::stations {

inline constexpr std::string_view kDirectoryFile = "KV3_DIR.DAT";

// The old run time's error codes for a file that cannot be opened, read or written; a
// failure where the file must work ends the program with one of them.
inline constexpr int kFileNotFoundError = 2;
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

// For changes: the file must open, or the program ends.
DirectoryFileSize DirectoryFileSizeForWriting();
// Writes a record at its place; one just past the last record extends the file. A file
// that cannot be opened or written ends the program.
void WriteDirectoryRecord(std::int64_t number, const StationRecord& record);

// The same without ending the program: 0 when written, else the error code (the DOS code
// of a file that cannot be opened for writing, 101 for a failed write).
int TryWriteDirectoryRecord(std::int64_t number, const StationRecord& record);

}  // namespace kv::stations
