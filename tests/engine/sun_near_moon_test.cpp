/*
 * Checks the conjunction tests on right ascensions given in degrees. The cases put both window
 * edges between 6.4 and 6.6 degrees: of separation for "near", and of distance from 180 degrees
 * for "opposite". Both are measured across the 0 h wrap.
 */
#include "engine/sun_near_moon.h"

#include <gtest/gtest.h>

namespace kv::engine {
namespace {

Real Rad(Real degrees) {
  // Divides by the number of degrees in one radian.
  return degrees / 57.29577951L;
}

TEST(SunNearMoonTest, NewAndFullMoonWindows) {
  struct Case {
    Real moon;  // degrees of right ascension
    Real sun;
    bool near;
    bool opposite;
  };
  const Case cases[] = {
      {100, 100, true, false},    {100, 106.4L, true, false},
      {106.4L, 100, true, false}, {100, 106.6L, false, false},
      {3, 357, true, false},  // across 0 h
      {357, 3, true, false},      {2, 355, false, false},
      {10, 190, false, true},     {10, 183.6L, false, true},
      {10, 183.4L, false, false}, {350, 176, false, true},  // opposite across 0 h
      {90, 180, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SunNearMoon(Rad(c.moon), Rad(c.sun)), c.near) << c.moon << " " << c.sun;
    EXPECT_EQ(MoonOppositeSun(Rad(c.moon), Rad(c.sun)), c.opposite) << c.moon << " " << c.sun;
  }
}

}  // namespace
}  // namespace kv::engine
