/*
 * Computes the Moon's figures at one instant: position, semi-diameter from distance, sky and path
 * figures from right ascension and distance, and new and full Moon flags from the Moon's and Sun's
 * right ascensions. FiguresForBand picks the 144 or 432 MHz pair out of the sky figures.
 */
#include "calendar/moon_sample.h"

#include "engine/moon.h"
#include "engine/sun_and_stars.h"
#include "engine/sun_near_moon.h"

namespace kv::calendar {

MoonSample SampleMoon(engine::Real dayNumber, engine::Real dayFraction) {
  MoonSample s;
  s.moon = engine::MoonPosition(dayNumber, dayFraction);
  s.semiDiameter = engine::MoonSemiDiameter(s.moon.distanceKm);
  s.sky = engine::SkyAndPathFigures(s.moon.rightAscension, s.moon.distanceKm);
  const engine::Real sun = engine::SunPosition(dayNumber, dayFraction).rightAscension;
  s.newMoon = engine::SunNearMoon(s.moon.rightAscension, sun);
  s.fullMoon = engine::MoonOppositeSun(s.moon.rightAscension, sun);
  return s;
}

std::optional<BandFigures> FiguresForBand(const engine::SkyAndPath& sky, int bandMhz) {
  if (bandMhz == 144) return BandFigures{sky.skyTemp144, sky.degradation144};
  if (bandMhz == 432) return BandFigures{sky.skyTemp432, sky.degradation432};
  // With no value, BuildLine keeps its previous figures, zero before any were set.
  return std::nullopt;
}

}  // namespace kv::calendar
