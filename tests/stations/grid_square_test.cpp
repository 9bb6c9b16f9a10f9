#include "stations/grid_square.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kv::stations {
namespace {

constexpr engine::Real kTolerance = 1e-12L;

struct GridCase {
  std::string grid;
  engine::Real latitude;
  engine::Real longitude;
};

TEST(GridToLatLon, GivesTheCentreOfSquareOrSubsquare) {
  const std::vector<GridCase> cases = {
      {"FN42", 42.5L, 71.0L},                        // square centre
      {"FN", 45.5L, 69.0L},                          // square 55 of the field, not its centre
      {"QF56", -33.5L, -151.0L},                     // south and east come out negative
      {"FN42JM", 42 + 12.5L / 24, 72 - 9.5L / 12},   // subsquare centre
      {"AA00AA", -90 + 0.5L / 24, 180 - 0.5L / 12},  // south-west corner of the world
      {"RR99XX", 90 - 0.5L / 24, -180 + 0.5L / 12},  // north-east corner
      {"JJ00", 0.5L, -1.0L},
      {"FNX2", 42.5L, 79.0L},  // a non-digit square counts 0
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.grid);
    const std::optional<LatLon> position = GridToLatLon(c.grid);
    ASSERT_TRUE(position.has_value());
    EXPECT_NEAR(position->latitude, c.latitude, kTolerance);
    EXPECT_NEAR(position->longitude, c.longitude, kTolerance);
  }
}

TEST(GridToLatLon, RefusesLengthsOtherThanTwoFourSix) {
  for (const std::string grid : {"", "F", "FN4", "FN42J", "FN42JMX"}) {
    SCOPED_TRACE(grid);
    EXPECT_FALSE(GridToLatLon(grid).has_value());
  }
}

struct PositionCase {
  engine::Real latitude;
  engine::Real longitude;
  std::string grid;
};

TEST(LatLonToGrid, GivesTheSubsquare) {
  const std::vector<PositionCase> cases = {
      {42.5L, 71.25L, "FN42JM"}, {-33.87L, -151.21L, "QF56OD"},
      {0, 0, "JJ00AA"},          {0, 180, "AJ00AA"},
      {0, -180, "AJ00AA"},  // -180 is the same meridian as 180
      {90, 71.25L, "N POLE"},    {-90, 0, "S POLE"},
      {89.99L, 0, "JR09AX"},     {-89.99L, -179.99L, "RA90XA"},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.grid);
    EXPECT_EQ(LatLonToGrid(c.latitude, c.longitude), c.grid);
  }
}

// Whole degrees lie on square and subsquare boundaries, where truncating 1.9999... instead
// of 2 would give the square below.
TEST(LatLonToGrid, BoundaryPositionsFallIntoTheSquareTheyStart) {
  const std::vector<PositionCase> cases = {
      {42.0L, 71.0L, "FN42MA"},    // north, west
      {-42.0L, 71.0L, "FE48MA"},   // south, west
      {42.0L, -71.0L, "MN52MA"},   // north, east
      {-42.0L, -71.0L, "ME58MA"},  // south, east
      {52.0L, -1.0L, "JO02MA"},   {-34.0L, -151.0L, "QF56MA"},
      {10.3L, 0.2L, "IK90VH"},    {-0.1L, -0.1L, "JI09BV"},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.grid);
    EXPECT_EQ(LatLonToGrid(c.latitude, c.longitude), c.grid);
  }
}

TEST(LatLonToGrid, ASubsquareCentreConvertsBackToItsSubsquare) {
  for (const std::string grid : {"FN42JM", "QF56OD", "AA00AA", "RR99XX", "JO65HP", "BL11BH"}) {
    SCOPED_TRACE(grid);
    const LatLon centre = *GridToLatLon(grid);
    EXPECT_EQ(LatLonToGrid(centre.latitude, centre.longitude), grid);
  }
}

TEST(LatLonToGrid, PositionsOffTheWorldStillGiveSixCharacters) {
  EXPECT_EQ(LatLonToGrid(1e30L, -1e30L).size(), 6u);
  EXPECT_EQ(LatLonToGrid(95, 0).substr(0, 2), "JS");  // past R: no range check
}

}  // namespace
}  // namespace kv::stations
