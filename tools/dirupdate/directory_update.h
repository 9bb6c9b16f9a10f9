#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "stations/station_record.h"

namespace kv::dirupdate {

// What an update did with the list's stations.
struct UpdateCounts {
  int added = 0;
  int updated = 0;
  int unchanged = 0;
  int leftOut = 0;  // new stations that did not fit into the directory's 2001 records
};

// A station directory being built or merged in memory, as the bytes of "KV3_DIR.DAT". The
// file on disk is only replaced once the whole list has gone in.
class DirectoryUpdate {
 public:
  // Replace mode: a new, empty directory.
  DirectoryUpdate() = default;
  // Merge mode: the existing file's bytes, which must be whole records.
  explicit DirectoryUpdate(std::string fileBytes);

  bool MergeMode() const { return merge_; }

  // One station of the list. Replace mode appends it. Merge mode looks its call up (the
  // highest record with that call): a new call is appended; for a known one each of name,
  // telephone, grid, latitude, longitude and equipment is overwritten when the list's
  // revision is newer and its text, without spaces, is not empty and differs. The stored
  // call and revision stay. Nothing is appended past the directory's capacity.
  void Add(const stations::StationRecord& station);

  const UpdateCounts& Counts() const { return counts_; }
  std::int64_t Records() const;
  const std::string& Bytes() const { return bytes_; }

 private:
  void Append(const stations::StationRecord& station);
  void Merge(std::int64_t number, const stations::StationRecord& station);

  bool merge_ = false;
  std::string bytes_;
  // Call without spaces -> the highest record number holding it, over the indexed records.
  std::unordered_map<std::string, std::int64_t> index_;
  UpdateCounts counts_;
};

}  // namespace kv::dirupdate
