/*
 * Checks ComputePathFigures at one worked instant, 2000 January 1 at 12h UT. It is run for a
 * station at 42 N 71 W alone, then with a second station at the same place, then with a second
 * station in London, and a new-Moon instant tests the Sun flags. Expected values are either fixed
 * texts or results of the same lower-level functions (Doppler, polarization angle, spatial offset,
 * maximum NR) called on the inputs the fixture builds. The fixture fills only station 1, so
 * station 2 stays absent unless a test sets it.
 */
#include "engine/path_figures.h"

#include <gtest/gtest.h>

#include "engine/doppler.h"
#include "engine/moon.h"
#include "engine/numeric.h"
#include "engine/real_to_text.h"
#include "engine/station_geometry.h"
#include "engine/sun_and_stars.h"

namespace kv::engine {
namespace {

constexpr Real kDayNumber = 53997;  // 2000 January 1
constexpr Real kDayFraction = 0.5;  // 12h UT

// Pairs a station with the Moon's local coordinates as seen from it, the form PathInputs holds for
// each station.
StationMoonView ViewFrom(const StationPosition& station, const BodyPosition& moon) {
  return {station, LocateBody(station, moon, true)};
}

// The worked instant for a station at 42.0 N, 71.0 W.
class WorkedInstantTest : public ::testing::Test {
 protected:
  WorkedInstantTest() {
    // The instant is day number plus fraction as one value, while MoonPosition and SunPosition
    // take the two parts separately.
    in_.instant = kDayNumber + kDayFraction;
    in_.bandMhz = 144;
    in_.moon = MoonPosition(kDayNumber, kDayFraction);
    in_.sunRightAscension = SunPosition(kDayNumber, kDayFraction).rightAscension;
    in_.station1 = ViewFrom(station1_, in_.moon);
  }

  // Longitudes count positive westward here, so 71 means 71 W and London's 0.1 means 0.1 W.
  const StationPosition station1_{DmsToRad(42, 0, 0), DmsToRad(71, 0, 0)};
  const StationPosition london_{DegToRad(51.5L), DegToRad(0.1L)};
  PathInputs in_;
};

TEST_F(WorkedInstantTest, SemiDiametersAndRightAscension) {
  EXPECT_EQ(RealToText(MoonSemiDiameter(in_.moon.distanceKm), 0, 2), "14.85");
  // Half a day later the semi-diameter is 14.80, the second value that goes with 14.85 in the
  // Doppler calls below.
  EXPECT_EQ(RealToText(MoonSemiDiameter(MoonDistanceKm(in_.instant + 0.5L)), 0, 2), "14.80");
  EXPECT_EQ(RealToText(in_.moon.rightAscension / kTwoPi * 24, 0, 3), "14.830");
}

TEST_F(WorkedInstantTest, FiguresOfStation1) {
  const PathFigures f = ComputePathFigures(in_, Sense::kNone);
  EXPECT_EQ(f.echoDopplerText, "+00.040 KHz");
  EXPECT_EQ(RealToText(f.sky.skyTemp144, 0, 1), "381.1");
  EXPECT_EQ(RealToText(f.sky.skyTemp432, 0, 2), "26.27");
  EXPECT_EQ(RealToText(f.sky.skyNoise144, 0, 2), "2.75");
  EXPECT_EQ(RealToText(f.sky.skyNoise432, 0, 2), "0.76");
  EXPECT_EQ(RealToText(f.sky.pathLossOverPerigee, 0, 2), "2.16");
  EXPECT_EQ(RealToText(f.sky.degradation144, 0, 2), "4.92");
  EXPECT_EQ(RealToText(f.sky.degradation432, 0, 2), "2.92");
  EXPECT_FALSE(f.sunNearMoon);  // Moon at 222 degrees, Sun at 281
  EXPECT_FALSE(f.moonOppositeSun);
  // Station 2 inactive: its figures stay empty.
  EXPECT_EQ(f.mutualDopplerText, "");
  EXPECT_EQ(f.polarization.maxNr, 0);
  EXPECT_EQ(f.polarization.offset.sense, Sense::kNone);
}

TEST_F(WorkedInstantTest, EchoDopplerScalesWithTheBand) {
  // With station 1 as both ends this is the echo shift; raising the band from 144 to 432 must
  // triple it.
  const Real at144 = DopplerShiftKhz(144, {station1_.latitude, in_.station1.moon.stationHourAngle},
                                     {station1_.latitude, in_.station1.moon.stationHourAngle},
                                     14.85L, 14.80L, in_.moon.declination);
  in_.bandMhz = 432;
  const PathFigures f = ComputePathFigures(in_, Sense::kNone);
  EXPECT_EQ(f.echoDopplerText, FormatDopplerText(3 * at144));
}

TEST_F(WorkedInstantTest, StationTwoAtTheSamePlaceSharesEverything) {
  in_.station2 = in_.station1;
  // The second argument is the sense shown before; with equal angles ComputeSpatialOffset keeps
  // it.
  const PathFigures f = ComputePathFigures(in_, Sense::kCounterClockwise);
  EXPECT_EQ(f.mutualDopplerText, f.echoDopplerText);
  EXPECT_EQ(f.polarization.angle1, f.polarization.angle2);
  EXPECT_EQ(f.polarization.offset.degrees, 0);
  // Kept while the angles are equal.
  EXPECT_EQ(f.polarization.offset.sense, Sense::kCounterClockwise);
  EXPECT_EQ(RealToText(f.polarization.maxNr, 0, 1), "0.0");
}

TEST_F(WorkedInstantTest, StationTwoInLondon) {
  in_.station2 = ViewFrom(london_, in_.moon);
  const PathFigures f = ComputePathFigures(in_, Sense::kNone);
  const LocalCoordinates& moon1 = in_.station1.moon;
  const LocalCoordinates& moon2 = in_.station2->moon;
  const PolarizationFigures& p = f.polarization;
  EXPECT_EQ(p.angle1, PolarizationAngle(station1_.latitude, moon1.azimuth, moon1.elevation));
  EXPECT_EQ(p.angle2, PolarizationAngle(london_.latitude, moon2.azimuth, moon2.elevation));
  const SpatialOffset expected = ComputeSpatialOffset(p.angle1, p.angle2, Sense::kNone);
  EXPECT_EQ(p.offset.degrees, expected.degrees);
  EXPECT_EQ(p.offset.sense, expected.sense);
  EXPECT_NE(p.offset.sense, Sense::kNone);
  EXPECT_EQ(p.maxNr, ComputeMaxNR(p.offset.degrees));
  // Mutual Doppler: station 2's rotation term joins station 1's.
  EXPECT_EQ(f.mutualDopplerText, DopplerText(144, {london_.latitude, moon2.stationHourAngle},
                                             {station1_.latitude, moon1.stationHourAngle}, 14.85L,
                                             14.80L, in_.moon.declination));
  EXPECT_NE(f.mutualDopplerText, f.echoDopplerText);
}

TEST(PathFiguresTest, NewMoonFlag) {
  // 2000 January 6, 18h UT: new Moon.
  PathInputs in;
  // Day 54002 plus a fraction of 0.75.
  in.instant = 54002.75L;
  in.moon = MoonPosition(54002, 0.75L);
  in.sunRightAscension = SunPosition(54002, 0.75L).rightAscension;
  in.station1 = ViewFrom({DegToRad(42), DegToRad(71)}, in.moon);
  const PathFigures f = ComputePathFigures(in, Sense::kNone);
  EXPECT_TRUE(f.sunNearMoon);
  EXPECT_FALSE(f.moonOppositeSun);
}

}  // namespace
}  // namespace kv::engine
