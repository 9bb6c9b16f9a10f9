#pragma once

#include <string>

#include "stations/directory.h"
#include "stations/grid_square.h"

namespace kv::stations {

// What the station dialogs take from a directory hit.
struct DirectoryEntry {
  std::string call;           // the record's Call without spaces
  std::string name;           // the record's Name without spaces
  std::string latitudeText;   // signed number text: "42.50", "-23.55"; empty if unreadable
  std::string longitudeText;  // west-positive: "71.05", "-18.07"
  LatLon degrees;             // the record's texts read as numbers; an unreadable one gives 0
  std::string grid;           // from the position, whatever the record's Grid says
};

// Takes the entry from the record just found; the buffer's Name loses its spaces too,
// since the information screen shows it from there.
DirectoryEntry TakeDirectoryEntry(DirectoryRecordBuffer& buffer);

}  // namespace kv::stations
