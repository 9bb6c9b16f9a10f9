/*
 * Keeps the in-memory call index and the record buffer in step with the directory file. Each index
 * position is a record number in the file and holds that record's call with spaces removed.
 * Lookups search the index for the first equal call and then read the record. Writes go to the
 * file first, and the index and currentSlot change only when the write worked. A record found with
 * only a grid, or only a position, gets the other part derived and written back.
 */
#include "stations/directory.h"

#include <algorithm>
#include <optional>

#include "platform/dos_error.h"
#include "platform/program_exit.h"
#include "screen/run_error_notice.h"
#include "screen/text_helpers.h"
#include "stations/directory_file.h"
#include "stations/directory_notice.h"
#include "stations/grid_square.h"
#include "stations/position_text.h"

namespace kv::stations {

namespace {

// The width of the call field written into a deleted record.
constexpr std::size_t kDeletedCallWidth = 10;

// A linear search that returns the position of the first equal call.
std::optional<std::size_t> FirstEntry(const DirectoryIndex& index, std::string_view call) {
  const auto found = std::find(index.begin(), index.end(), call);
  if (found == index.end()) return std::nullopt;
  return static_cast<std::size_t>(found - index.begin());
}

DirectoryChange CannotWrite(const platform::WriteOutcome& outcome) {
  return {DirectoryChange::Status::kCannotWrite, outcome.Reason()};
}

// The index follows the file only once the record is there.
DirectoryChange WriteSlot(StationDirectory& directory, std::size_t slot) {
  const platform::WriteOutcome written =
      WriteDirectoryRecord(static_cast<std::int64_t>(slot), directory.buffer.record);
  // On a failed write the index and currentSlot keep their old values.
  if (!written.Ok()) return CannotWrite(written);
  directory.index[slot] = screen::RemoveSpaces(directory.buffer.record.call);
  // Later calls to RewriteCurrentRecord write back to this slot.
  directory.buffer.currentSlot = static_cast<int>(slot);
  return {};
}

bool IsLetterIn(char ch, char last) {
  return ch >= 'A' && ch <= last;
}
bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

// Fields A-R, squares 0-9, subsquares A-X: 2, 4 or 6 characters.
bool IsMaidenhead(std::string_view grid) {
  // For example, "FN31" passes, "FN3" fails on its length, and "SA" fails because S is past R.
  if (grid.size() != 2 && grid.size() != 4 && grid.size() != 6) return false;
  if (!IsLetterIn(grid[0], 'R') || !IsLetterIn(grid[1], 'R')) return false;
  if (grid.size() >= 4 && (!IsDigit(grid[2]) || !IsDigit(grid[3]))) return false;
  return grid.size() < 6 || (IsLetterIn(grid[4], 'X') && IsLetterIn(grid[5], 'X'));
}

bool PositionFromGrid(StationRecord& record) {
  // The text is upper-cased after spaces are removed, so a lower-case grid is accepted too.
  const std::string grid = screen::UpperCase(screen::RemoveSpaces(record.grid));
  if (!IsMaidenhead(grid)) return false;
  const std::optional<LatLon> position = GridToLatLon(grid);
  if (!position) return false;
  record.latitude = LatitudeText(position->latitude);
  record.longitude = LongitudeText(position->longitude);
  return true;
}

// A grid only from a position that reads as one and lies on the world.
bool GridFromPosition(StationRecord& record) {
  const std::optional<engine::Real> latitude = ParseLatitudeText(record.latitude);
  const std::optional<engine::Real> longitude = ParseLongitudeText(record.longitude);
  if (!latitude || !longitude || !OnTheWorld(*latitude, *longitude)) return false;
  record.grid = screen::PadRight(LatLonToGrid(*latitude, *longitude), kGridWidth);
  return true;
}

void ShowCapacityNotices(platform::Machine& pc, const screen::MorseTiming& morse,
                         const DirectoryFileSize& size) {
  const std::string name(kDirectoryFile);
  // A file larger than the capacity is still used, but only up to the capacity; this only tells
  // the operator.
  if (size.records > static_cast<std::int64_t>(kDirectoryCapacity)) {
    ShowDirectoryNotice(pc, morse,
                        name + " holds " + std::to_string(size.records) +
                            " stations; only the first " + std::to_string(kDirectoryCapacity) +
                            " are used.");
  }
  if (size.strayBytes != 0) {
    ShowDirectoryNotice(pc, morse,
                        name + " ends in a partial record; new stations cannot be appended.");
  }
}

}  // namespace

void LoadDirectoryIndex(platform::Machine& pc, const screen::MorseTiming& morse,
                        DirectoryIndex& index) {
  const std::optional<DirectoryScan> scan = ScanDirectoryFile(kDirectoryCapacity);
  if (!scan) {
    // Without a readable directory file the program ends: the error is reported, then ProgramExit
    // is thrown.
    screen::ReportRunError(pc, morse, kDirectoryFile, platform::kDosFileNotFound);
    throw platform::ProgramExit{kDirectoryMissingExitCode, {}};
  }
  // A new file may be shorter than the last one loaded: nothing of that may stay.
  index.fill({});
  std::copy(scan->calls.begin(), scan->calls.end(), index.begin());
  ShowCapacityNotices(pc, morse, scan->size);
}

int FindStation(StationDirectory& directory, std::string_view call) {
  const std::optional<std::size_t> slot = FirstEntry(directory.index, call);
  // A call missing from the index does not touch the file or the buffer.
  if (!slot) return kStationNotFound;
  // The record is read into a local, so a failed read leaves the buffer as it was.
  StationRecord record;
  switch (ReadDirectoryRecord(static_cast<std::int64_t>(*slot), record)) {
    case RecordRead::kCannotOpen:
      return kDirectoryCannotOpen;
    case RecordRead::kNoSuchRecord:
      // The index names a slot the file does not hold.
      return kStationNotFound;
    case RecordRead::kRead:
      break;
  }
  directory.buffer.record = std::move(record);
  directory.buffer.currentSlot = static_cast<int>(*slot);
  // CompleteRecord works on the buffer and currentSlot, so both must be set before it runs.
  CompleteRecord(directory);
  return kStationFound;
}

void CompleteRecord(StationDirectory& directory) {
  StationRecord& record = directory.buffer.record;
  // A grid counts as present with four or more non-blank characters; a position needs five or more
  // in both latitude and longitude.
  const bool gridPresent = screen::RemoveSpaces(record.grid).size() >= 4;
  const bool positionPresent = screen::RemoveSpaces(record.latitude).size() >= 5 &&
                               screen::RemoveSpaces(record.longitude).size() >= 5;
  // If both parts are present, or both absent, there is nothing to derive.
  if (gridPresent == positionPresent) return;
  const bool completed = gridPresent ? PositionFromGrid(record) : GridFromPosition(record);
  if (!completed) return;
  // The call is unchanged, so the index stays as it is whether the write works or not.
  const platform::WriteOutcome written = WriteDirectoryRecord(directory.buffer.currentSlot, record);
  UnsavedCompletion& unsaved = directory.unsavedCompletion;
  // Only the first failure is kept; later failures leave dosError alone while it is non-zero.
  if (!written.Ok() && unsaved.dosError == 0) {
    unsaved.dosError = platform::DosErrorFromErrno(written.error);
  }
}

std::string DirectoryChangeMessage(const DirectoryChange& change) {
  switch (change.status) {
    case DirectoryChange::Status::kDirectoryFull:
      return "Directory full: 2001 stations.";
    case DirectoryChange::Status::kPartialRecord:
      return "KV3_DIR.DAT ends in a partial record.";
    case DirectoryChange::Status::kCannotWrite:
      return change.reason;
    case DirectoryChange::Status::kDone:
      break;
  }
  return {};
}

DirectoryChange RewriteCurrentRecord(StationDirectory& directory) {
  return WriteSlot(directory, static_cast<std::size_t>(directory.buffer.currentSlot));
}

DirectoryChange AddStation(StationDirectory& directory) {
  // The first freed slot is reused before the file grows.
  if (const auto free = FirstEntry(directory.index, kFreeSlotCall)) {
    return WriteSlot(directory, *free);
  }
  const WritableDirectoryFile file = DirectoryFileSizeForWriting();
  if (!file.opened.Ok()) return CannotWrite(file.opened);
  // A file that ends in stray bytes is not appended to.
  if (file.size.strayBytes != 0) return {DirectoryChange::Status::kPartialRecord, {}};
  if (file.size.records >= static_cast<std::int64_t>(kDirectoryCapacity)) {
    return {DirectoryChange::Status::kDirectoryFull, {}};
  }
  // The new record goes right after the last whole record. For example, 37 records means slot 37.
  return WriteSlot(directory, static_cast<std::size_t>(file.size.records));
}

DirectoryChange DeleteStation(StationDirectory& directory, std::string_view call) {
  // An empty call, or a call not in the index, changes nothing and reports done.
  if (call.empty()) return {};
  const std::optional<std::size_t> slot = FirstEntry(directory.index, call);
  if (!slot) return {};
  // Only the call field changes. The buffer's other fields are written with it, and the index
  // entry becomes the free-slot call, which AddStation can reuse.
  directory.buffer.record.call = screen::PadRight(kFreeSlotCall, kDeletedCallWidth);
  return WriteSlot(directory, *slot);
}

}  // namespace kv::stations
