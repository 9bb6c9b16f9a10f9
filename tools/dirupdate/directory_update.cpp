/*
 * Keeps a station directory as one byte string of fixed-size records, plus an index from each call
 * without spaces to its record number, so that list stations either update a record in place or
 * are appended to the end. The constructor indexes the existing records in order. Append keeps the
 * index current, so in merge mode a call repeated later in the list merges into the record the
 * list itself just added. Merge decodes the stored record, overwrites the chosen fields,
 * re-encodes it and copies it back over the same bytes, so record numbers never move.
 */
#include "tools/dirupdate/directory_update.h"

#include <algorithm>
#include <array>

#include "screen/text_helpers.h"
#include "stations/directory.h"
#include "tools/dirupdate/revision_order.h"

namespace kv::dirupdate {

namespace {

constexpr auto kRecordSize = static_cast<std::int64_t>(stations::kStationRecordSize);
constexpr auto kCapacity = static_cast<std::int64_t>(stations::kDirectoryCapacity);

// The fields a merge may overwrite, in the order it looks at them.
constexpr std::array<std::string stations::StationRecord::*, 6> kMergedFields = {
    &stations::StationRecord::name,      &stations::StationRecord::telephone,
    &stations::StationRecord::grid,      &stations::StationRecord::latitude,
    &stations::StationRecord::longitude, &stations::StationRecord::equipment};

stations::StationRecordBytes RecordBytes(const std::string& file, std::int64_t number) {
  stations::StationRecordBytes bytes;
  // Record n starts at byte n * kRecordSize; the caller must pass a number below Records().
  std::copy_n(file.begin() + number * kRecordSize, kRecordSize, bytes.begin());
  return bytes;
}

}  // namespace

DirectoryUpdate::DirectoryUpdate(std::string fileBytes)
    : merge_(true), bytes_(std::move(fileBytes)) {
  // Records past the capacity stay in bytes_ but are never indexed, so no list station can merge
  // into them.
  const std::int64_t indexed = std::min(Records(), kCapacity);
  for (std::int64_t n = 0; n < indexed; ++n) {
    const stations::StationRecord record = stations::DecodeStationRecord(RecordBytes(bytes_, n));
    // A call held by several records ends up mapped to the last of them, because later assignments
    // overwrite earlier ones.
    index_[screen::RemoveSpaces(record.call)] = n;
  }
}

std::int64_t DirectoryUpdate::Records() const {
  // Integer division ignores trailing bytes of a partial record; ExistingDirectory refuses such
  // files before they reach this point.
  return static_cast<std::int64_t>(bytes_.size()) / kRecordSize;
}

void DirectoryUpdate::Add(const stations::StationRecord& station) {
  // Replace mode skips the lookup, so a call that appears twice in the list becomes two records.
  if (merge_) {
    const auto found = index_.find(screen::RemoveSpaces(station.call));
    if (found != index_.end()) {
      Merge(found->second, station);
      return;
    }
  }
  Append(station);
}

void DirectoryUpdate::Append(const stations::StationRecord& station) {
  const std::int64_t number = Records();
  // In merge mode the count includes the old file's records, so a full existing directory takes no
  // new stations at all.
  if (number >= kCapacity) {
    ++counts_.leftOut;
    return;
  }
  const stations::StationRecordBytes bytes = stations::EncodeStationRecord(station);
  bytes_.append(bytes.begin(), bytes.end());
  index_[screen::RemoveSpaces(station.call)] = number;
  ++counts_.added;
}

void DirectoryUpdate::Merge(std::int64_t number, const stations::StationRecord& station) {
  stations::StationRecord stored = stations::DecodeStationRecord(RecordBytes(bytes_, number));
  bool changed = false;
  // Fields are only compared when the list's revision is newer; an older or equal revision is
  // counted as unchanged. The stored lastRevision is not raised.
  if (IsNewerRevision(station.lastRevision, stored.lastRevision)) {
    for (auto field : kMergedFields) {
      const std::string fresh = screen::RemoveSpaces(station.*field);
      // Comparing without spaces means padding alone never counts as a change, and an empty list
      // field never clears stored text.
      if (!fresh.empty() && fresh != screen::RemoveSpaces(stored.*field)) {
        // The list's padded text is stored, not the space-stripped copy that was compared.
        stored.*field = station.*field;
        changed = true;
      }
    }
  }
  if (!changed) {
    ++counts_.unchanged;
    return;
  }
  const stations::StationRecordBytes bytes = stations::EncodeStationRecord(stored);
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + number * kRecordSize);
  ++counts_.updated;
}

}  // namespace kv::dirupdate
