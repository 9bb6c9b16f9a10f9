#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv::platform {

// How a checked write went: no error, or the system's error number and its text.
struct WriteOutcome {
  int error = 0;
  bool Ok() const { return error == 0; }
  // The system's own words for the error ("No space left on device").
  std::string Reason() const;
};

// Whether a missing file is made by the write or is an error (ENOENT).
enum class MissingFile { kIsError, kCreate };

// Appends data to the end of a file as one piece: all of it reaches the file, or the
// file is cut back to the length it had (a short write on a full disk leaves nothing
// behind). Closing is checked too.
WriteOutcome AppendWhole(const std::string& path, std::string_view data, MissingFile missing);

// The length of a file that can be written (opened for writing and closed again).
struct WritableLength {
  WriteOutcome opened;
  std::int64_t bytes = 0;
};
WritableLength LengthForWriting(const std::string& path);

// Writes data at an offset of an existing file, growing it when the data runs past its
// end; a write that fails leaves the file's length as it was.
WriteOutcome WriteWholeAt(const std::string& path, std::int64_t offset, std::string_view data);

}  // namespace kv::platform
