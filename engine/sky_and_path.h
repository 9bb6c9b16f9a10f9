#pragma once

#include "engine/real.h"

namespace kv::engine {

// Moon distance at which the extra path loss is zero, km.
inline constexpr Real kPerigeeReferenceKm = 354516.3636L;

struct SkyAndPath {
  Real pathLossOverPerigee = 0;  // dB, two-way, against the Moon at kPerigeeReferenceKm
  Real skyTemp144 = 0;           // K behind the Moon
  Real skyTemp432 = 0;
  Real skyNoise144 = 0;  // dB against the coldest sky on the Moon's path
  Real skyNoise432 = 0;
  Real degradation144 = 0;  // sky noise plus path loss, dB
  Real degradation432 = 0;
};

// From the Moon's right ascension (radians, [0, 2*pi)) and distance (km).
SkyAndPath SkyAndPathFigures(Real rightAscension, Real distanceKm);

}  // namespace kv::engine
