#pragma once

#include "engine/polarization.h"
#include "engine/real.h"

namespace kv::engine {

// Best transmit polarization from the observed best receive polarization. Angles in
// degrees, signed (negative counter-clockwise); screens show their rounded magnitudes
// with the senses.
struct PolarityResult {
  Real rxPol = 0;
  Sense rxSense = Sense::kClockwise;
  Real netFaraday = 0;  // magnitude
  Sense faradaySense = Sense::kClockwise;
  Real txPol = 0;  // folded once by 180 towards [-90, 90]
  Sense txSense = Sense::kClockwise;
};

// `offset` is the current spatial offset between the stations; `bestRxPol` what the
// operator observed.
PolarityResult PolarityCalculation(const SpatialOffset& offset, Real bestRxPol);

}  // namespace kv::engine
