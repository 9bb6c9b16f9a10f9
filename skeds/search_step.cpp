/*
 * Tests one instant of the sked search against the limits in a fixed order: weekend, station 1's
 * Moon elevation, station 2's, Max NR, then degradation. It stops at the first test that fails. A
 * failing step returns with inWindow false and only the day number, instant and day name set. Only
 * a step that passes every test gets the Moon positions, Max NR, degradation and new-Moon flag.
 */
#include "skeds/search_step.h"

#include <cmath>

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/path_figures.h"
#include "engine/sky_and_path.h"
#include "engine/sun_and_stars.h"
#include "engine/sun_near_moon.h"

namespace kv::skeds {

namespace {

using engine::Real;

bool Weekend(std::string_view dayName) {
  // Only the start of the name is compared, so an empty day name is never a weekend.
  return dayName.starts_with("Sat") || dayName.starts_with("Sun");
}

// The Moon up for a station, and no higher than its limit.
bool WithinElevation(const engine::LocalCoordinates& moon, Real limitDegrees) {
  // A Moon below the horizon fails whatever the limit. The limit is in degrees and the elevation
  // in radians, so a limit of 90 accepts any Moon that is up.
  return moon.elevation >= 0 && moon.elevation * engine::kDegreesPerRadian <= limitDegrees;
}

std::optional<Real> Degradation(const engine::SkyAndPath& sky, int bandMhz) {
  // Other bands get no degradation, and for them the Dgrd limit is not tested.
  if (bandMhz == 144) return sky.degradation144;
  if (bandMhz == 432) return sky.degradation432;
  return std::nullopt;
}

}  // namespace

SearchStep EvaluateSearchStep(const engine::UtcClock& time, const SearchStations& stations,
                              const SearchLimits& limits, int bandMhz) {
  SearchStep step;
  step.dayNumber = engine::DayNumber(time.year, time.month, time.day);
  // Seconds are passed as 0, so the instant is the start of the minute.
  const Real fraction = engine::DayFraction(time.hour, time.minute, 0);
  step.instant = step.dayNumber + fraction;
  step.dayName = engine::DayName(step.dayNumber).value_or("");
  // In weekend mode, a weekday ends here before any Moon position is worked out.
  if (limits.weekendsOnly && !Weekend(step.dayName)) return step;

  const engine::BodyPosition moon = engine::MoonPosition(step.dayNumber, fraction);
  const engine::StationMoonView view1{stations.station1,
                                      engine::LocateBody(stations.station1, moon, true)};
  // Station 2's view is worked out only after station 1's passes.
  if (!WithinElevation(view1.moon, limits.station1Elevation)) return step;
  const engine::StationMoonView view2{stations.station2,
                                      engine::LocateBody(stations.station2, moon, true)};
  if (!WithinElevation(view2.moon, limits.station2Elevation)) return step;

  // Max NR does not depend on the offset's sense, so none is carried from step to step.
  const engine::PolarizationFigures polarization =
      engine::ComputePolarizationFigures(view1, view2, engine::Sense::kNone);
  // The absolute value is compared, so with a 3 dB limit a Max NR of -4 dB fails just as 4 dB
  // does.
  if (std::fabs(polarization.maxNr) > limits.maxNr) return step;
  const std::optional<Real> degradation =
      Degradation(engine::SkyAndPathFigures(moon.rightAscension, moon.distanceKm), bandMhz);
  // A missing degradation, as on other bands, passes this test.
  if (degradation && *degradation > limits.dgrd) return step;

  step.inWindow = true;
  step.station1Moon = view1.moon;
  step.station2Moon = view2.moon;
  step.maxNr = polarization.maxNr;
  step.degradation = degradation;
  step.newMoon = engine::SunNearMoon(moon.rightAscension,
                                     engine::SunPosition(step.dayNumber, fraction).rightAscension);
  return step;
}

}  // namespace kv::skeds
