/*
 * Changes the sked search limits from single keys and derives the search step from them.
 * Lower-case letters and the digits 1 and 2 step a limit up; upper-case letters and "!" and "@"
 * step it down. Each limit wraps around its range, while W toggles weekends and U restores the
 * defaults.
 */
#include "skeds/search_limits.h"

namespace kv::skeds {

namespace {

using engine::Real;

// A limit's range and step; a value stepped past one end wraps to the other.
struct LimitRange {
  Real low;
  Real high;
  Real step;
};
constexpr LimitRange kMaxNrRange{0.5L, 25.0L, 0.5L};
constexpr LimitRange kDgrdRange{0.5L, 10.0L, 0.5L};
constexpr LimitRange kElevationRange{2.5L, 90.0L, 2.5L};

// The step size switches to 30 minutes above this elevation limit.
constexpr Real kLongStepElevation = 20.0L;

void Step(Real& value, const LimitRange& range, int direction) {
  value += direction * range.step;
  // Stepping 0.5 down from MaxNr 0.5 gives 0, below the low end, so the value wraps to 25;
  // stepping up from 25 wraps to 0.5.
  if (value < range.low) value = range.high;
  if (value > range.high) value = range.low;
}

}  // namespace

bool ApplySearchLimitKey(SearchLimits& limits, char key, const SearchLimits& defaults) {
  switch (key) {
    case 'W':
    case 'w':
      limits.weekendsOnly = !limits.weekendsOnly;
      return true;
    case 'n':
    case 'N':
      Step(limits.maxNr, kMaxNrRange, key == 'n' ? +1 : -1);
      return true;
    case 'd':
    case 'D':
      Step(limits.dgrd, kDgrdRange, key == 'd' ? +1 : -1);
      return true;
    case '1':
    case '!':
      Step(limits.station1Elevation, kElevationRange, key == '1' ? +1 : -1);
      return true;
    case '2':
    case '@':
      Step(limits.station2Elevation, kElevationRange, key == '2' ? +1 : -1);
      return true;
    case 'U':
    case 'u':
      limits = defaults;
      return true;
    default:
      return false;
  }
}

int SearchStepMinutes(const SearchLimits& limits) {
  // Both elevation limits must exceed 20 for 30-minute steps: limits of 22.5 and 20 still give
  // 10-minute steps.
  const bool longSteps = limits.station1Elevation > kLongStepElevation &&
                         limits.station2Elevation > kLongStepElevation;
  return longSteps ? 30 : 10;
}

}  // namespace kv::skeds
