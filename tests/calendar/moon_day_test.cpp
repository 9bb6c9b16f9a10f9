/*
 * Checks ComputeMoonDay against figures worked out again from SampleMoon and LocateBody. Rise and
 * set events must equal a minute-by-minute elevation scan. The start and end figures must equal
 * samples taken at 00:00 and 23:59 of the same day. The scan is run for five stations, from near
 * the equator to high Arctic latitude and in both hemispheres, and for thirty days spread over
 * three months at each station.
 */
#include "calendar/moon_day.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/moon_sample.h"
#include "engine/day_count.h"
#include "engine/numeric.h"
#include "engine/station_geometry.h"
#include "screen/text_helpers.h"

namespace kv::calendar {
namespace {

using engine::Real;

// Converts degrees to the radians that StationPosition holds; the longitude keeps the caller's
// sign, which Place below takes as west positive.
engine::StationPosition Degrees(Real latitude, Real longitude) {
  return {engine::DegToRad(latitude), engine::DegToRad(longitude)};
}

// Formats minutes past midnight as four digits; for example, 605 gives "10" and "05", so "1005".
std::string Hhmm(int minutes) {
  return screen::ZeroPad(screen::IntToText(minutes / 60), 2) +
         screen::ZeroPad(screen::IntToText(minutes % 60), 2);
}

// Every minute of the day, with the day detail's rule for the first sample.
std::vector<std::string> MinuteScan(int year, int month, int day,
                                    const engine::StationPosition& station) {
  // The whole day number for the date; each minute is added as a day fraction in SampleMoon's
  // second argument.
  const Real n = engine::DayNumber(year, month, day);
  std::vector<std::string> events;
  Real previous = 0;
  for (int minute = 0; minute < 24 * 60; ++minute) {
    const Real e =
        engine::LocateBody(
            station, SampleMoon(n, engine::DayFraction(minute / 60, minute % 60, 0)).moon, true)
            .elevation;
    // Minute 0 has no earlier sample, so previous is given a tiny value with the same sign as the
    // current elevation; this way midnight itself never counts as a rise or a set, and only later
    // sign changes do.
    if (minute == 0) previous = e > 0 ? 0.001L : -0.001L;
    // A rise needs previous at or below zero and the current value above it; a set needs previous
    // at or above zero and the current value below it, so an elevation of exactly zero can end one
    // crossing and begin the next.
    if (previous <= 0 && e > 0) events.push_back("Moon rises at " + Hhmm(minute) + " UTC.");
    if (previous >= 0 && e < 0) events.push_back("Moon sets at " + Hhmm(minute) + " UTC.");
    previous = e;
  }
  // Keeps only the first kMaxMoonEvents events, so that a day with more crossings than the cap
  // still compares equal to the day detail's list.
  if (events.size() > kMaxMoonEvents) events.resize(kMaxMoonEvents);
  return events;
}

struct Place {
  const char* name;
  Real latitude;
  Real longitude;  // west positive
};

class MoonDayScan : public ::testing::TestWithParam<Place> {};

TEST_P(MoonDayScan, RiseAndSetAgreeWithAMinuteByMinuteScan) {
  const Place& place = GetParam();
  const engine::StationPosition station = Degrees(place.latitude, place.longitude);
  int withEvents = 0;
  // Days 1, 4, ... 28 in each of three months: ten days times three months gives thirty checked
  // days per station.
  for (int day = 1; day <= 28; day += 3) {
    for (int month : {1, 6, 11}) {
      SCOPED_TRACE(testing::Message() << "2026-" << month << "-" << day);
      const MoonDay result = ComputeMoonDay(2026, month, day, station, 144);
      EXPECT_EQ(result.events, MinuteScan(2026, month, day, station));
      if (!result.events.empty()) ++withEvents;
    }
  }
  // Keeps the test from passing vacuously: at least one day must have had an event, since two
  // empty lists would prove nothing.
  EXPECT_GT(withEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(Stations, MoonDayScan,
                         ::testing::Values(Place{"Boston", 42.0L, 71.0L},
                                           Place{"Equator", 0.5L, -30.0L},
                                           Place{"Sydney", -33.9L, -151.2L},
                                           Place{"Tromso", 69.6L, -18.9L},
                                           Place{"Svalbard", 78.2L, -15.6L}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start and end figures must be SampleMoon at 00:00 and 23:59, with the distance truncated by
// engine::Int and the declination in degrees; the sky figures come from the 432 fields because 432
// is the band passed in.
TEST(MoonDay, ValuesAtMidnightAndAtTheLastMinute) {
  const engine::StationPosition boston = Degrees(42.0L, 71.0L);
  const MoonDay result = ComputeMoonDay(2026, 3, 5, boston, 432);
  const Real n = engine::DayNumber(2026, 3, 5);
  const MoonSample start = SampleMoon(n, 0);
  const MoonSample end = SampleMoon(n, engine::DayFraction(23, 59, 0));
  EXPECT_EQ(result.start.distanceKm, engine::Int(start.moon.distanceKm));
  EXPECT_EQ(result.start.semiDiameter, start.semiDiameter);
  EXPECT_EQ(result.start.declination, start.moon.declination * engine::kDegreesPerRadian);
  EXPECT_EQ(result.start.skyTemp, start.sky.skyTemp432);
  EXPECT_EQ(result.start.dgrd, start.sky.degradation432);
  EXPECT_EQ(result.end.distanceKm, engine::Int(end.moon.distanceKm));
  EXPECT_EQ(result.end.dgrd, end.sky.degradation432);

  // For a band of 1296, the sky temperature and degradation read zero, while the distance, which
  // does not depend on the band, stays the same.
  const MoonDay otherBand = ComputeMoonDay(2026, 3, 5, boston, 1296);
  EXPECT_EQ(otherBand.start.skyTemp, 0);
  EXPECT_EQ(otherBand.end.dgrd, 0);
  EXPECT_EQ(otherBand.start.distanceKm, result.start.distanceKm);
}

// At the month end, the end figures come from 23:59 of the last day of February itself, not from
// March, and the events still match the scan.
TEST(MoonDay, AMonthEndCarriesNoSampleIntoTheNextDay) {
  const MoonDay result = ComputeMoonDay(2026, 2, 28, Degrees(42.0L, 71.0L), 144);
  const MoonSample end = SampleMoon(engine::DayNumber(2026, 2, 28), engine::DayFraction(23, 59, 0));
  EXPECT_EQ(result.end.distanceKm, engine::Int(end.moon.distanceKm));
  EXPECT_EQ(result.events, MinuteScan(2026, 2, 28, Degrees(42.0L, 71.0L)));
}

}  // namespace
}  // namespace kv::calendar
