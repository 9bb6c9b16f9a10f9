/*
 * Derives the best transmit polarization from the spatial offset and the observed receive
 * polarization. Their difference is the net Faraday rotation, which is doubled and folded to give
 * the transmit angle.
 */
#include "engine/polarity_calculation.h"

#include <cmath>

namespace kv::engine {

namespace {

Sense SenseOfSign(Real x) {
  return x < 0 ? Sense::kCounterClockwise : Sense::kClockwise;
}

}  // namespace

// Example: a clockwise offset of 30 with rho 10 gives net Faraday 20, counter-clockwise; k = 40
// stays positive, so txPol is 50, clockwise.
PolarityResult PolarityCalculation(const SpatialOffset& offset, Real bestRxPol) {
  const Real sigma = offset.sense == Sense::kCounterClockwise ? -offset.degrees : offset.degrees;
  const Real rho = bestRxPol;
  PolarityResult r;
  r.rxPol = rho;
  r.rxSense = SenseOfSign(rho);
  r.netFaraday = std::fabs(sigma - rho);
  r.faradaySense = sigma > rho ? Sense::kCounterClockwise : Sense::kClockwise;
  Real k = 2 * std::fabs(sigma - rho);
  if (k > 180) k -= 180;
  if (r.faradaySense == Sense::kClockwise) k = -k;
  r.txPol = rho + k;
  if (r.txPol < -90) r.txPol += 180;
  if (r.txPol > 90) r.txPol -= 180;
  r.txSense = SenseOfSign(r.txPol);
  return r;
}

}  // namespace kv::engine
