/*
 * Samples the Moon across one UTC day at station 1, keeping the first and last figures and the
 * rise and set crossings. ComputeMoonDay moves a UtcClock forward from 00:00 until the day
 * changes. At each step it takes a MoonSample and the elevation at the station. A sign change
 * between consecutive elevations marks an event, and StepMinutes chooses the next step from the
 * time and the elevation.
 */
#include "calendar/moon_day.h"

#include <cmath>

#include "calendar/moon_sample.h"
#include "engine/clock_steps.h"
#include "engine/day_count.h"
#include "engine/numeric.h"
#include "engine/station_geometry.h"
#include "engine/utc_clock.h"
#include "screen/text_helpers.h"

namespace kv::calendar {

namespace {

DayValues ValuesOf(const MoonSample& sample, int bandMhz) {
  DayValues v;
  v.distanceKm = engine::Int(sample.moon.distanceKm);
  v.semiDiameter = sample.semiDiameter;
  v.declination = sample.moon.declination * engine::kDegreesPerRadian;
  // skyTemp and dgrd stay 0 when the band has no figures.
  if (const auto band = FiguresForBand(sample.sky, bandMhz)) {
    v.skyTemp = band->skyTemp;
    v.dgrd = band->dgrd;
  }
  return v;
}

std::string Hhmm(const engine::UtcClock& t) {
  return screen::ZeroPad(screen::IntToText(t.hour), 2) +
         screen::ZeroPad(screen::IntToText(t.minute), 2);
}

bool InOneMinuteStretch(const engine::UtcClock& t) {
  const int minutes = t.hour * 60 + t.minute;
  // Minutes 0 to 4 and 1409 onward. No step before 23:29 can pass 23:58, so the 23:59 sample used
  // for the end figures is always reached.
  return minutes <= 4 || minutes >= 23 * 60 + 29;
}

int StepMinutes(const engine::UtcClock& t, engine::Real elevation) {
  if (InOneMinuteStretch(t)) return 1;
  const engine::Real degrees = std::fabs(elevation * engine::kDegreesPerRadian);
  // Coarse steps are used well away from the horizon; near it, a crossing is timed to the minute.
  if (degrees >= 9.0L) return 30;
  if (degrees >= 3.0L) return 10;
  return 1;
}

void AddEvent(MoonDay& result, std::string text) {
  // Later events are dropped, so the events window's rows are never exceeded.
  if (result.events.size() < kMaxMoonEvents) result.events.push_back(std::move(text));
}

}  // namespace

MoonDay ComputeMoonDay(int year, int month, int day, const engine::StationPosition& station1,
                       int bandMhz) {
  MoonDay result;
  engine::UtcClock t = engine::ClockAt(year, month, day);
  const engine::Real dayNumber = engine::DayNumber(year, month, day);
  engine::Real previous = 0;
  while (t.day == day) {
    const engine::Real fraction = engine::DayFraction(t.hour, t.minute, 0);
    const MoonSample sample = SampleMoon(dayNumber, fraction);
    const engine::Real e = engine::LocateBody(station1, sample.moon, true).elevation;
    const bool first = t.hour == 0 && t.minute == 0;
    // A tiny value with e's sign makes both tests below fail at 00:00. An exact 0 gets -0.001, and
    // neither test fires either.
    if (first) previous = e > 0 ? 0.001L : -0.001L;
    // An elevation of exactly 0 counts as neither risen nor set; a rise needs previous at or below
    // 0 and e above it.
    if (previous <= 0 && e > 0) AddEvent(result, "Moon rises at " + Hhmm(t) + " UTC.");
    if (previous >= 0 && e < 0) AddEvent(result, "Moon sets at " + Hhmm(t) + " UTC.");
    previous = e;
    if (first) result.start = ValuesOf(sample, bandMhz);
    // The end figures are taken at 23:59, because the loop stops once the clock reaches the next
    // day.
    if (t.hour == 23 && t.minute == 59) result.end = ValuesOf(sample, bandMhz);
    // AdvanceMinute rolls the clock into the next day, which ends the while loop.
    for (int i = StepMinutes(t, e); i > 0; --i) engine::AdvanceMinute(t);
  }
  return result;
}

}  // namespace kv::calendar
