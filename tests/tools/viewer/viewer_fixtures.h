/*
 * Test helpers for the viewer tests. DirectoryBytes joins one encoded, padded station record per
 * call and longitude. Sked builds a ViewerSked from its column texts, leaving the marks and key
 * untouched.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stations/station_record.h"
#include "tools/viewer/viewer_sked.h"

namespace kv::viewer {

// The bytes of a "KV3_DIR.DAT" holding stations with a call and a longitude text.
inline std::string DirectoryBytes(
    const std::vector<std::pair<std::string, std::string>>& stations) {
  std::string bytes;
  for (const auto& [call, longitude] : stations) {
    stations::StationRecord r;
    r.call = call;
    r.longitude = longitude;
    // Records follow each other with nothing between them, as the directory reader expects them.
    const auto encoded = stations::EncodeStationRecord(stations::PaddedStationRecord(r));
    bytes.append(encoded.begin(), encoded.end());
  }
  return bytes;
}

inline ViewerSked Sked(std::string a, std::string b, std::string mo, std::string day,
                       std::string time, std::string freq = "", std::string pa = "",
                       std::string pb = "", std::string notes = "") {
  ViewerSked s;
  s.stationA = std::move(a);
  s.stationB = std::move(b);
  s.mo = std::move(mo);
  s.day = std::move(day);
  s.time = std::move(time);
  s.freq = std::move(freq);
  s.pa = std::move(pa);
  s.pb = std::move(pb);
  s.notes = std::move(notes);
  return s;
}

}  // namespace kv::viewer
