/*
 * Derives polarization figures from station geometry. PolarizationAngle gives one station's angle
 * in degrees, and ComputeSpatialOffset compares two such angles into a 0..90 degree offset with a
 * sense. ComputeMaxNR turns that offset into a loss in dB, capped at kMaxNrCap. The caller passes
 * the last sense back into ComputeSpatialOffset so that equal angles keep it.
 */
#include "engine/polarization.h"

#include <cmath>

#include "engine/arc_tangent.h"
#include "engine/station_geometry.h"
#include "engine/unit_phasor.h"

namespace kv::engine {

std::string_view SenseText(Sense sense) {
  switch (sense) {
    case Sense::kClockwise:
      return "CW";
    case Sense::kCounterClockwise:
      return "CCW";
    case Sense::kNone:
      break;
  }
  return {};
}

Sense Reversed(Sense sense) {
  switch (sense) {
    case Sense::kClockwise:
      return Sense::kCounterClockwise;
    case Sense::kCounterClockwise:
      return Sense::kClockwise;
    case Sense::kNone:
      break;
  }
  return Sense::kNone;
}

namespace {

// arctan(numerator/denominator) in degrees, with the limit where the denominator is 0.
Real ArcTanDegrees(Real numerator, Real denominator) {
  if (denominator == 0) return numerator == 0 ? 0 : (numerator > 0 ? 90 : -90);
  return ArcTanOfQuotient(numerator, denominator) * kDegreesPerRadian;
}

}  // namespace

Real PolarizationAngle(Real latitude, Real azimuth, Real elevation) {
  const UnitPhasor phi = PhasorOf(latitude);
  const UnitPhasor a = PhasorOf(azimuth);
  const UnitPhasor h = PhasorOf(elevation);
  const Real numerator = phi.sin * h.cos - phi.cos * a.cos * h.sin;
  Real x = ArcTanDegrees(numerator, phi.cos * a.sin);
  // Folds the arc tangent's [-90, 90] onto [0, 180): 30 becomes 150, -30 becomes 30, the limit 90
  // stays 90 and 0 stays 0.
  if (x > 0) x = 180 - x;
  if (x < 0) x = -x;
  return x;
}

SpatialOffset ComputeSpatialOffset(Real angle1, Real angle2, Sense previousSense) {
  // Neither comparison below holds for equal angles, so the previous sense survives then.
  SpatialOffset offset{std::fabs(angle1 - angle2), previousSense};
  if (angle2 < angle1) offset.sense = Sense::kCounterClockwise;
  if (angle2 > angle1) offset.sense = Sense::kClockwise;
  // Angles 10 and 170 first give 160 CW; folding makes that 20 CCW, the shorter way round.
  if (offset.degrees > 90) {
    offset.degrees = 180 - offset.degrees;
    offset.sense = Reversed(offset.sense);
  }
  return offset;
}

Real ComputeMaxNR(Real spatialOffset) {
  Real y = std::fabs(spatialOffset);
  // The loss is symmetric about 45 degrees (60 counts as 30), so 2y stays within 0..90 and the
  // cosine within 0..1.
  if (y > 45) y = 90 - y;
  const Real cosine = PhasorOf(2 * y / kDegreesPerRadian).cos;
  // Only y = 45 reaches here, where cos(90 degrees) would make the log minus infinity.
  if (cosine <= 0) return kMaxNrCap;
  // 0.4342944819 is log10(e), so this is |20 log10(cos 2y)|; y = 30 gives cos 60 = 0.5, about 6.02
  // dB.
  const Real loss = std::fabs(20 * (std::log(cosine) * 0.4342944819L));
  return loss > kMaxNrCap ? kMaxNrCap : loss;
}

}  // namespace kv::engine
