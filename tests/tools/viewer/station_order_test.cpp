/*
 * Tests the viewer's station handling. ReadDirectoryStations turns directory bytes into calls with
 * signed longitudes. StationOrder puts the western station of a sked first and collects the calls
 * it cannot place. ReadWorkedCalls and MarkWorked set the "*" marks.
 */
#include "tools/viewer/station_order.h"

#include <gtest/gtest.h>

#include "tests/tools/viewer/viewer_fixtures.h"

namespace kv::viewer {
namespace {

// Station A carries a pa text and a mark while B has none, so an exchange shows as both moving
// with A.
ViewerSked Pair(std::string a, std::string b) {
  ViewerSked s;
  s.stationA = std::move(a);
  s.stationB = std::move(b);
  s.pa = "A";
  s.markA = '*';
  return s;
}

TEST(StationOrder, ReadsCallsAndLongitudesFromTheDirectory) {
  // The trailing bytes are an incomplete record and add no sixth station.
  const std::vector<DirectoryStation> stations =
      ReadDirectoryStations(DirectoryBytes({{"QQ1 EME", "71.25 W"},
                                            {"QQ3MOON", "139.69 E"},
                                            {"QQ9OZ", ""},
                                            {"QQ0X", "AB"},
                                            {"QQ0Y", "X1.5 W"}}) +
                            "partial");
  ASSERT_EQ(stations.size(), 5u);
  // Blanks inside a call are removed.
  EXPECT_EQ(stations[0].call, "QQ1EME");
  // West longitudes read positive, east ones negative.
  EXPECT_EQ(stations[0].longitude, 71.25L);
  EXPECT_EQ(stations[1].longitude, -139.69L);
  EXPECT_EQ(stations[2].longitude, kUnknownLongitude) << "a padded empty field";
  // "AB" has fewer than 3 characters; "X1.5 W" has no number at its start.
  EXPECT_EQ(stations[3].longitude, kUnknownLongitude) << "shorter than 3 characters";
  EXPECT_EQ(stations[4].longitude, kUnknownLongitude) << "no number";
}

TEST(StationOrder, TheWesternStationComesFirst) {
  // Longitudes as they are read from the directory: positive west, negative east.
  const std::vector<DirectoryStation> directory = {{"W170", 170}, {"E170", -170}, {"W71", 71},
                                                   {"E18", -18},  {"W10", 10},    {"ZERO", 0},
                                                   {"E90", -90},  {"W90", 90},    {"E100", -100}};
  struct Case {
    const char* a;
    const char* b;
    bool exchanged;
  };
  // B is exchanged in front when it lies west of A the short way round. For W170 and E170 the gap
  // is 170 - (-170) = 340, over 180, so the short way crosses the date line and E170 is the
  // western one.
  const Case cases[] = {
      {"W71", "E18", false},  {"E18", "W71", true},     // opposite sides, the short way
      {"W170", "E170", true}, {"E170", "W170", false},  // across the date line
      {"W10", "W71", true},   {"W71", "W10", false},    // both west
      {"E18", "E100", false}, {"E100", "E18", true},    // both east
      {"ZERO", "W10", true},  {"ZERO", "E18", false},   // Greenwich counts with either side
      {"W90", "E90", false},  {"E90", "W90", false},    // exactly 180 apart: as they stand
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    // A new StationOrder for each case, so Missing holds only that case's calls.
    StationOrder order(directory);
    ViewerSked sked = Pair(c.a, c.b);
    order.Order(sked);
    EXPECT_EQ(sked.stationA, c.exchanged ? c.b : c.a);
    EXPECT_EQ(sked.pa, c.exchanged ? "" : "A");
    EXPECT_EQ(sked.markA, c.exchanged ? ' ' : '*');
    EXPECT_TRUE(order.Missing().empty());
  }
}

TEST(StationOrder, UnknownStationsAreMarkedAndListed) {
  StationOrder order({{"W71", 71}, {"NOPOS", kUnknownLongitude}});
  // Station A unknown: always exchanged; station B is neither looked up nor marked.
  ViewerSked first = Pair("NEW1", "NOSUCH");
  order.Order(first);
  EXPECT_EQ(first.stationA, "NOSUCH");
  EXPECT_EQ(first.stationB, "NEW1-");
  // Station B in the directory without a position: no exchange, B marked.
  ViewerSked second = Pair("W71", "NOPOS");
  order.Order(second);
  EXPECT_EQ(second.stationA, "W71");
  EXPECT_EQ(second.stationB, "NOPOS-");
  // A call listed once however often it is missing; a ten-character call loses the mark
  // to the cut.
  ViewerSked third = Pair("NEW1", "W71");
  order.Order(third);
  ViewerSked fourth = Pair("QQ1234567X", "W71");
  order.Order(fourth);
  EXPECT_EQ(fourth.stationB, "QQ1234567X");
  // Each call appears once, in the order it was first missing, and NOSUCH is absent because
  // station B is never looked up.
  EXPECT_EQ(order.Missing(), (std::vector<std::string>{"NEW1", "NOPOS", "QQ1234567X"}));

  // With an empty directory each of the 150 different A calls is missing, yet the list stops at
  // kMissingCallLimit.
  StationOrder crowded({});
  for (int i = 0; i < 150; ++i) {
    ViewerSked sked = Pair("QQ" + std::to_string(i), "QQ1");
    crowded.Order(sked);
  }
  EXPECT_EQ(crowded.Missing().size(), kMissingCallLimit);
}

TEST(StationOrder, WorkedMarks) {
  ViewerSked sked = Pair("QQ1EME", "QQ2SKY");
  // Each call is the text before its comma with blanks kept, so "QQ2SKY " does not match QQ2SKY.
  MarkWorked(sked, ReadWorkedCalls("QQ1EME,1993\r\nQQ3MOON\r\nQQ2SKY ,\r\n"));
  EXPECT_EQ(sked.markA, ' ');
  EXPECT_EQ(sked.markB, '*') << "the list entry keeps its blank";
  MarkWorked(sked, {});
  EXPECT_EQ(sked.markA, ' ');
  EXPECT_EQ(sked.markB, ' ') << "without a worked list nothing is marked";
}

}  // namespace
}  // namespace kv::viewer
