/*
 * Compares every field of two configurations with its own EXPECT, tagged with the configuration
 * file line that holds it. A test then reports each line that differs, not a single failed
 * equality.
 */
#pragma once

#include <gtest/gtest.h>

#include "shell/configuration.h"

namespace kv::testing {

// Compares two configurations line by line, so that a difference names its line.
inline void ExpectSameConfiguration(const shell::Configuration& expected,
                                    const shell::Configuration& actual) {
  EXPECT_EQ(actual.ownCall, expected.ownCall) << "line 1";
  EXPECT_EQ(actual.ownGrid, expected.ownGrid) << "line 2";
  EXPECT_EQ(actual.pageLength, expected.pageLength) << "line 3";
  EXPECT_EQ(actual.band, expected.band) << "line 4";
  EXPECT_EQ(actual.defaultFrequency, expected.defaultFrequency) << "line 5";
  const shell::ConfiguredPosition& e = expected.position;
  const shell::ConfiguredPosition& a = actual.position;
  EXPECT_EQ(a.latDegrees, e.latDegrees) << "line 6";
  EXPECT_EQ(a.latMinutes, e.latMinutes) << "line 6";
  EXPECT_EQ(a.latSeconds, e.latSeconds) << "line 6";
  EXPECT_EQ(a.lonDegrees, e.lonDegrees) << "line 6";
  EXPECT_EQ(a.lonMinutes, e.lonMinutes) << "line 6";
  EXPECT_EQ(a.lonSeconds, e.lonSeconds) << "line 6";
  EXPECT_EQ(actual.toneHz, expected.toneHz) << "line 7";
  EXPECT_EQ(actual.morseSpeed, expected.morseSpeed) << "line 8";
  EXPECT_EQ(actual.audioAlerts, expected.audioAlerts) << "line 9";
  EXPECT_EQ(actual.skedAlert, expected.skedAlert) << "line 10";
  EXPECT_EQ(actual.display, expected.display) << "line 11";
  EXPECT_EQ(actual.utcOffset, expected.utcOffset) << "line 12";
  EXPECT_EQ(actual.searchDays, expected.searchDays) << "line 13";
  EXPECT_EQ(actual.searchElevationLimit, expected.searchElevationLimit) << "line 14";
  EXPECT_EQ(actual.searchMaxNrLimit, expected.searchMaxNrLimit) << "line 15";
  EXPECT_EQ(actual.searchDgrdLimit, expected.searchDgrdLimit) << "line 16";
  for (int i = 0; i < shell::kProgramKeyCount; ++i) {
    EXPECT_EQ(actual.programKeys[i], expected.programKeys[i]) << "line " << 17 + i;
  }
}

}  // namespace kv::testing
