#pragma once

#include "engine/real.h"

namespace kv::skeds {

// The sked search's limits: a time is in the window only within all of them.
struct SearchLimits {
  bool weekendsOnly = false;
  engine::Real station1Elevation = 0;  // degrees
  engine::Real maxNr = 0;              // dB
  engine::Real dgrd = 0;               // dB
  engine::Real station2Elevation = 90;
};

// Changes the limits by one of their keys: W/w weekends or the whole week, n/N Max NR up
// or down 0.5 dB, d/D Dgrd 0.5 dB, 1/! and 2/@ the stations' elevations 2.5 degrees, each
// wrapping round its range; U/u the defaults again. False for any other key.
bool ApplySearchLimitKey(SearchLimits& limits, char key, const SearchLimits& defaults);

// Minutes from one search step to the next: 30 while both elevation limits lie above
// 20 degrees, otherwise 10.
int SearchStepMinutes(const SearchLimits& limits);

}  // namespace kv::skeds
