#pragma once

#include "engine/real.h"

namespace kv::engine {

// cos and sin of one angle, so that the cosines and sines of sums and differences of a few
// base angles come from products instead of further trigonometric calls.
struct UnitPhasor {
  Real cos = 1;
  Real sin = 0;
};

// Sine and cosine together, to the last bits of the extended real.
UnitPhasor PhasorOf(Real angle);

// The phasor of the sum of the two angles.
inline UnitPhasor operator*(const UnitPhasor& a, const UnitPhasor& b) {
  return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

// The phasor of the negated angle.
inline UnitPhasor Conj(const UnitPhasor& a) {
  return {a.cos, -a.sin};
}

}  // namespace kv::engine
