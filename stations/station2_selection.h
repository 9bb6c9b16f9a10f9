#pragma once

#include "stations/station_fix.h"
#include "stations/station_record.h"

namespace kv::stations {

// Station 2 as the session keeps it: its fix, whether it is tracked, whether it came
// from the directory, and then a copy of its directory record for the information
// screen (kept here so that a later directory lookup cannot change it).
struct Station2Selection {
  StationFix fix;
  bool active = false;
  bool fromDirectory = false;
  StationRecord record;
};

}  // namespace kv::stations
