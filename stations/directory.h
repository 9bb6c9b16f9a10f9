#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "screen/morse.h"
#include "stations/station_record.h"

namespace kv::stations {

// The directory holds at most this many records; the index has one entry for each.
inline constexpr std::size_t kDirectoryCapacity = 2001;
// The Call of a free slot.
inline constexpr std::string_view kFreeSlotCall = "DELETED";
inline constexpr int kDirectoryMissingExitCode = 503;

// Entry n: the Call of record n without spaces; empty past the file's last record.
using DirectoryIndex = std::array<std::string, kDirectoryCapacity>;

// The one record every directory operation works through, and its record number.
struct DirectoryRecordBuffer {
  StationRecord record;
  int currentSlot = 0;
};

// A completed record that could not be written back: the completion is used from memory,
// the file is left as it is, and the operator is told once.
struct UnsavedCompletion {
  int dosError = 0;  // of the first write-back that failed; 0 while all were written
  bool told = false;
};

// What the program keeps of the directory: the index and the record buffer.
struct StationDirectory {
  DirectoryIndex index;
  DirectoryRecordBuffer buffer;
  UnsavedCompletion unsavedCompletion;
};

// Builds the index from "KV3_DIR.DAT" at start-up. A missing file shows the not-found
// notice and ends the program with exit code 503. Records past the capacity are left out
// of the index, and a partial record at the end is ignored; either is shown in a notice
// that waits for a key, and the file is left as it is.
void LoadDirectoryIndex(platform::Machine& pc, const screen::MorseTiming& morse,
                        DirectoryIndex& index);

// FindStation results.
inline constexpr int kStationFound = 0;
inline constexpr int kStationNotFound = -1;
inline constexpr int kDirectoryCannotOpen = -2;

// Looks a call up (exactly, case and all; the index holds calls without spaces), reads
// its record into the buffer, makes it the current slot and completes it. The lowest
// record number wins.
int FindStation(StationDirectory& directory, std::string_view call);

// Fills a missing grid from the position, or a missing position from the grid, and
// writes the record back when it changed. A grid that is no Maidenhead square, and a
// position that does not read as one or lies off the world, are left alone. Completing is
// a convenience: a record that cannot be written back stays completed in the buffer only
// (see UnsavedCompletion); the program goes on.
void CompleteRecord(StationDirectory& directory);

// How a change of the directory went. A change that is not done leaves the file and
// the index as they were.
struct DirectoryChange {
  enum class Status {
    kDone,
    kDirectoryFull,  // no free slot and the capacity reached
    kPartialRecord,  // no free slot and the file ends in a partial record
    kCannotWrite,    // the file cannot be opened for writing or written
  };
  Status status = Status::kDone;
  std::string reason;  // kCannotWrite: the system's reason
  bool Done() const { return status == Status::kDone; }
};

// What a dialog shows for a change that was not done (at most 38 characters unless the
// system's reason is longer); empty when it was done.
std::string DirectoryChangeMessage(const DirectoryChange& change);

// Writes the buffer at the current slot, then updates that index entry.
DirectoryChange RewriteCurrentRecord(StationDirectory& directory);

// Writes the buffer into the lowest free slot, or appends it, and makes that slot the
// current one.
DirectoryChange AddStation(StationDirectory& directory);

// Marks the first record with this call as a free slot, writing the buffer there with
// the Call "DELETED". An unknown or empty call changes nothing (and counts as done).
DirectoryChange DeleteStation(StationDirectory& directory, std::string_view call);

}  // namespace kv::stations
