#pragma once

#include <optional>

#include "engine/body_position.h"
#include "engine/real.h"
#include "engine/sky_and_path.h"

namespace kv::calendar {

// The Moon's figures at one instant, as the calendar and the printouts use them.
struct MoonSample {
  engine::BodyPosition moon;      // distance, right ascension, declination, Greenwich hour angle
  engine::Real semiDiameter = 0;  // arc-minutes
  engine::SkyAndPath sky;
  bool newMoon = false;   // right ascensions of Moon and Sun within 6.5 degrees
  bool fullMoon = false;  // within 6.5 degrees of opposite
};

MoonSample SampleMoon(engine::Real dayNumber, engine::Real dayFraction);

// Sky temperature (K) and degradation (dB) of one band.
struct BandFigures {
  engine::Real skyTemp = 0;
  engine::Real dgrd = 0;
};

// The figures of the configured band: 144 or 432 MHz; nothing for any other band.
std::optional<BandFigures> FiguresForBand(const engine::SkyAndPath& sky, int bandMhz);

}  // namespace kv::calendar
