#pragma once

#include <optional>
#include <string_view>

#include "engine/real.h"
#include "engine/station_geometry.h"
#include "engine/station_position.h"
#include "engine/utc_clock.h"
#include "skeds/search_limits.h"

namespace kv::skeds {

// The two ends of the path a search looks at.
struct SearchStations {
  engine::StationPosition station1;
  engine::StationPosition station2;
};

// One instant of the search. The figures are those of the tracking console for the same
// instant (the same engine operations on the same inputs); they are worked out only as far
// as the window test needs them, and all of them for a time in the window.
struct SearchStep {
  engine::Real dayNumber = 0;
  engine::Real instant = 0;  // day number + day fraction
  std::string_view dayName;  // "Sunday" ... "Saturday"; empty where the formula gives none
  bool inWindow = false;
  // In the window only:
  engine::LocalCoordinates station1Moon;
  engine::LocalCoordinates station2Moon;
  engine::Real maxNr = 0;                   // dB
  std::optional<engine::Real> degradation;  // dB, on 144 or 432 MHz; none on other bands
  bool newMoon = false;                     // the Sun's and the Moon's right ascensions close
};

// Works out whether `time` (seconds ignored) lies in the window of `limits`: in weekend
// mode a Saturday or Sunday; both stations see the Moon at 0 degrees or more and at most at
// their elevation limits; the absolute Max NR at most its limit; and, on 144 and 432 MHz,
// the degradation at most the Dgrd limit.
SearchStep EvaluateSearchStep(const engine::UtcClock& time, const SearchStations& stations,
                              const SearchLimits& limits, int bandMhz);

}  // namespace kv::skeds
