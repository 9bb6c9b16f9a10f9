#pragma once

#include <ostream>

#include "stations/station_record.h"

namespace kv::stations {

// Failing comparisons of records show their fields. Every test file that compares records
// includes this, so that all of them print records the same way.
inline void PrintTo(const StationRecord& r, std::ostream* os) {
  *os << "[" << r.call << "|" << r.name << "|" << r.grid << "|" << r.latitude << "|" << r.longitude
      << "|" << r.telephone << "|" << r.equipment << "|" << r.lastRevision << "]";
}

}  // namespace kv::stations
