/*
 * Checks the world location table and the per-location figures built from it. Regions must cover
 * location numbers 1 to kWorldLocationCount exactly once, in display order, and positions are
 * spot-checked. A fixture Moon and the polarization angle station 1 would see then feed
 * ComputeWorldData. Its results are tested for sky position, location 1 matching itself, value
 * ranges and how AverageRegion averages a region's locations. Longitudes are positive to the west,
 * as location 1 at 70 W shows.
 */
#include "engine/world_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/moon.h"
#include "engine/polarization.h"
#include "engine/quality_word.h"
#include "engine/station_geometry.h"

namespace kv::engine {
namespace {

TEST(WorldLocationsTest, RegionsCoverEveryLocationOnce) {
  std::multiset<int> seen;
  for (const WorldRegion& region : kWorldRegions) {
    // A reversed range would insert nothing and could hide missing locations, so each range must
    // at least be ordered.
    ASSERT_LE(region.firstLocation, region.lastLocation) << region.name;
    for (int n = region.firstLocation; n <= region.lastLocation; ++n) seen.insert(n);
  }
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kWorldLocationCount));
  // With the total equal to the location count, each number appearing once rules out gaps,
  // overlaps and out-of-range numbers together.
  for (int n = 1; n <= kWorldLocationCount; ++n) EXPECT_EQ(seen.count(n), 1u) << n;
}

TEST(WorldLocationsTest, RegionNamesInDisplayOrder) {
  // Compared as exact text, so spacing inside names, such as the doubled space in the second one,
  // matters.
  const char* names[] = {"Eastern N.A.",    "Middle  N.A.",   "Western N.A.",   "Central America",
                         "Caribbean",       "South America",  "Asian C.I.S.",   "Middle East",
                         "Eastern Europe",  "Western Europe", "Mediterranean",  "Scandinavia",
                         "Southern Africa", "Japan / Korea",  "Southeast Asia", "Australia/NZ",
                         "South Pacific",   "Alaska",         "Hawaii"};
  // A count mismatch stops the test before either array is indexed past its end.
  ASSERT_EQ(std::size(names), kWorldRegions.size());
  for (std::size_t i = 0; i < kWorldRegions.size(); ++i) {
    EXPECT_EQ(kWorldRegions[i].name, names[i]);
  }
}

TEST(WorldLocationsTest, SpotChecksOfThePositions) {
  // kWorldPlaces is indexed from 0 while locations are numbered from 1, hence index 14 for
  // location 15.
  EXPECT_EQ(kWorldPlaces[0].latitude, 45);  // location 1
  EXPECT_EQ(kWorldPlaces[0].longitude, 70);
  EXPECT_EQ(kWorldPlaces[14].latitude, 40.8L);  // 15
  EXPECT_EQ(kWorldPlaces[14].longitude, 111.7L);
  EXPECT_EQ(kWorldPlaces[36].latitude, -45);  // 37
  EXPECT_EQ(kWorldPlaces[36].longitude, -170);
  EXPECT_EQ(kWorldPlaces[58].latitude, 13.3L);  // 59
  EXPECT_EQ(kWorldPlaces[58].longitude, -100.7L);
  EXPECT_EQ(kWorldPlaces[72].longitude, -14.2L);  // 73
  EXPECT_EQ(kWorldPlaces[77].latitude, 19.5L);    // 78
  EXPECT_EQ(kWorldPlaces[77].longitude, 99.2L);
}

const WorldRegion& Region(std::string_view name) {
  for (const WorldRegion& r : kWorldRegions) {
    if (r.name == name) return r;
  }
  // An unknown name throws with the name as message, so a misspelt region fails the test rather
  // than averaging the wrong locations.
  throw std::invalid_argument(std::string(name));
}

Real Degrees(Real radians) {
  // Multiplies by the degrees in one radian, the inverse of the conversion used for the station
  // position.
  return radians * 57.29577951L;
}

// 2000 January 1, 12h UT: the Moon stands over about 11 S, 58 W.
class WorldDataTest : public ::testing::Test {
 protected:
  // Built once in the fixture constructor so every test sees the same Moon.
  WorldDataTest() : moon_(MoonPosition(53997, 0.5L)) {}

  // Station 1 at location 1 (45 N, 70 W) as the overview converts it.
  Real Station1Angle() const {
    // Degrees divided by degrees per radian; the western longitude stays positive, matching the
    // table.
    const StationPosition s{45 / 57.29577951L, 70 / 57.29577951L};
    const LocalCoordinates c = LocateBody(s, moon_, true);
    // Passed to ComputeWorldData as the reference angle; location 1, the same place, must then
    // show no spatial offset.
    return PolarizationAngle(s.latitude, c.azimuth, c.elevation);
  }

  BodyPosition moon_;
};

TEST_F(WorldDataTest, MoonIsUpOverTheAmericasAndDownOverTheFarEast) {
  const WorldData data = ComputeWorldData(moon_, Station1Angle());
  // Elevations come back in radians and are converted before comparing with degree thresholds.
  EXPECT_GT(Degrees(AverageRegion(data, Region("South America")).elevation), 60);
  EXPECT_GT(Degrees(AverageRegion(data, Region("Eastern N.A.")).elevation), 25);
  EXPECT_GT(Degrees(AverageRegion(data, Region("Western Europe")).elevation), 0);
  EXPECT_LT(Degrees(AverageRegion(data, Region("Japan / Korea")).elevation), -60);
  EXPECT_LT(Degrees(AverageRegion(data, Region("Australia/NZ")).elevation), -30);
  // East of the sub-lunar point the Moon is setting (azimuth 180 or more), west rising.
  EXPECT_GE(Degrees(AverageRegion(data, Region("Western Europe")).azimuth), 180);
  EXPECT_LT(Degrees(AverageRegion(data, Region("Western N.A.")).azimuth), 180);
}

TEST_F(WorldDataTest, StationOneLocationMatchesItselfPerfectly) {
  const WorldData data = ComputeWorldData(moon_, Station1Angle());
  const WorldLocation& first = data[0];
  EXPECT_EQ(first.latitude, 45);
  EXPECT_EQ(first.longitude, 70);
  // Exact equality: location 1's angle must come from the same inputs computed the same way as
  // Station1Angle, or rounding alone would fail this.
  EXPECT_EQ(first.polarizationAngle, Station1Angle());
  EXPECT_EQ(first.spatialOffset, 0);
  EXPECT_EQ(first.maxNr, 0);
  EXPECT_EQ(QualityWord(first.maxNr), "EXCELLENT");
}

TEST_F(WorldDataTest, EveryLocationCarriesFiniteFiguresInRange) {
  const WorldData data = ComputeWorldData(moon_, Station1Angle());
  for (std::size_t i = 0; i < data.size(); ++i) {
    const WorldLocation& l = data[i];
    // Traces the 1-based location number, not the array index.
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(l.latitude, kWorldPlaces[i].latitude);
    EXPECT_EQ(l.longitude, kWorldPlaces[i].longitude);
    EXPECT_TRUE(std::isfinite(l.elevation));
    EXPECT_GT(l.azimuth, 0);
    // Azimuth must lie in (0, 2 pi], so due north would have to appear as 2 pi rather than 0.
    EXPECT_LE(l.azimuth, kTwoPi);
    EXPECT_GE(l.polarizationAngle, 0);
    EXPECT_LT(l.polarizationAngle, 180);
    EXPECT_GE(l.spatialOffset, 0);
    EXPECT_LE(l.spatialOffset, 90);
    // maxNr must be exactly ComputeMaxNR of the spatial offset, depending on nothing else.
    EXPECT_EQ(l.maxNr, ComputeMaxNR(l.spatialOffset));
  }
}

TEST_F(WorldDataTest, RegionAveragesAreMeansOfTheirLocations) {
  const WorldData data = ComputeWorldData(moon_, Station1Angle());
  const RegionAverages hawaii = AverageRegion(data, Region("Hawaii"));
  // Hawaii is the single location 63 (index 62), so its averages equal that location's figures
  // exactly.
  EXPECT_EQ(hawaii.elevation, data[62].elevation);
  EXPECT_EQ(hawaii.maxNr, data[62].maxNr);
  EXPECT_EQ(hawaii.azimuth, data[62].azimuth);
  const RegionAverages central = AverageRegion(data, Region("Central America"));
  // Central America spans locations 76 to 78; a tolerance allows for summing in another order
  // changing the last bits.
  EXPECT_NEAR(central.elevation, (data[75].elevation + data[76].elevation + data[77].elevation) / 3,
              1e-18L);
  EXPECT_NEAR(central.maxNr, (data[75].maxNr + data[76].maxNr + data[77].maxNr) / 3, 1e-15L);
}

}  // namespace
}  // namespace kv::engine
