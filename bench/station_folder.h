#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "stations/station_record.h"

namespace kv::bench {

// A fresh temporary station folder made the current directory for a benchmark's life.
class StationFolder {
 public:
  StationFolder() : previous_(std::filesystem::current_path()) {
    std::string path = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) return;
    path_ = path;
    std::filesystem::current_path(path_);
  }
  ~StationFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  StationFolder(const StationFolder&) = delete;
  StationFolder& operator=(const StationFolder&) = delete;

  bool Made() const { return !path_.empty(); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// "KV3_DIR.DAT" with the full 2001 records: QQ0EME to QQ2000EME, spread over latitudes
// 20-59 N and longitudes 0-169 E.
inline void WriteFullDirectory() {
  std::ofstream out("KV3_DIR.DAT", std::ios::binary);
  for (int i = 0; i < 2001; ++i) {
    stations::StationRecord record;
    record.call = "QQ" + std::to_string(i) + "EME";
    record.name = "OP";
    record.grid = "JO65";
    record.latitude = std::to_string(20 + i % 40) + ".50 N";
    record.longitude = std::to_string(i % 170) + ".25 E";
    const auto bytes = stations::EncodeStationRecord(stations::PaddedStationRecord(record));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace kv::bench
