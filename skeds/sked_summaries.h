#pragma once

#include <string>

#include "engine/sky_and_path.h"
#include "engine/station_geometry.h"
#include "engine/station_position.h"
#include "platform/machine.h"
#include "screen/morse.h"
#include "skeds/schedule_table.h"
#include "stations/directory.h"

namespace kv::skeds {

// What the summaries are computed against.
struct SkedSummaryInputs {
  const stations::DirectoryIndex* index = nullptr;  // the call signs of the directory
  engine::StationPosition station1;                 // radians, the station tracked now
  int bandMhz = 144;                                // Dgrd for 144, else for 432
  screen::MorseTiming morse;                        // of the file-not-found notice
};

// The Summary column when the sked's station is not in the directory.
inline constexpr std::string_view kNoSummary = "             -";

// Both stations' Moon azimuth and elevation (whole degrees, "---  --" below the horizon),
// the spatial polarization offset and Max NR; with either Moon below the horizon the
// last two read "--- ------".
std::string SkedSummaryText(const engine::LocalCoordinates& station1Moon,
                            const engine::LocalCoordinates& station2Moon,
                            engine::Real offsetDegrees, engine::Real maxNr);
// The degradation with one decimal: 144 MHz figures for band 144, else 432 MHz.
std::string SkedDgrdText(const engine::SkyAndPath& sky, int bandMhz);

// Fills Summary and Dgrd of every entry for its sked time, taking station 2 from the
// directory record of the sked's Station (the last equal call of the index decides) and
// clears summaries-stale. Without a directory file the not-found notice is shown over a
// saved screen and the summaries stay stale.
void ComputeSkedSummaries(platform::Machine& pc, ScheduleTable& table,
                          const SkedSummaryInputs& inputs);

}  // namespace kv::skeds
