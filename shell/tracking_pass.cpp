/*
 * Computes every figure of one instant in a fixed order: the calendar names and day number, then
 * the Moon, sidereal time, station 1's view of the Moon and the Sun. The path figures come last
 * because they need all of these. MoonAndSkyViewOf copies the subset that the main screen shows.
 */
#include "shell/tracking_pass.h"

#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/sidereal_time.h"
#include "engine/sun_and_stars.h"

namespace kv::shell {

PassFigures ComputePass(const engine::UtcClock& utc, const engine::StationPosition& station1,
                        const std::optional<engine::StationPosition>& station2, int band,
                        engine::Sense previousSense) {
  PassFigures f;
  // A month or day with no name yields an empty name instead of failing.
  f.monthName = engine::MonthName(utc.month).value_or("");
  f.dayNumber = engine::DayNumber(utc.year, utc.month, utc.day);
  f.dayName = engine::DayName(f.dayNumber).value_or("");
  f.dayFraction = engine::DayFraction(utc.hour, utc.minute, utc.second);
  // The instant is the single time value handed on to the path figures.
  f.instant = f.dayNumber + f.dayFraction;
  f.moon = engine::MoonPosition(f.dayNumber, f.dayFraction);
  f.semiDiameter = engine::MoonSemiDiameter(f.moon.distanceKm);
  f.siderealHours = engine::SiderealTime(f.dayNumber, f.dayFraction);
  f.station1Moon = engine::LocateBody(station1, f.moon, true);
  f.sun = engine::SunPosition(f.dayNumber, f.dayFraction);

  engine::PathInputs in;
  in.instant = f.instant;
  in.bandMhz = band;
  in.moon = f.moon;
  in.sunRightAscension = f.sun.rightAscension;
  in.station1 = {station1, f.station1Moon};
  // Without station 2, station2Moon stays empty and the path inputs carry station 1 only.
  if (station2) {
    f.station2Moon = engine::LocateBody(*station2, f.moon, true);
    in.station2 = engine::StationMoonView{*station2, *f.station2Moon};
  }
  f.path = engine::ComputePathFigures(in, previousSense);
  return f;
}

MoonAndSkyView MoonAndSkyViewOf(const engine::UtcClock& utc, const PassFigures& figures) {
  MoonAndSkyView view;
  view.utc = utc;
  view.dayName = figures.dayName;
  view.monthName = figures.monthName;
  view.station1Moon = figures.station1Moon;
  view.moon = figures.moon;
  view.semiDiameter = figures.semiDiameter;
  view.path = figures.path;
  return view;
}

}  // namespace kv::shell
