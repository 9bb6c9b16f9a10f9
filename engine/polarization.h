#pragma once

#include <string_view>

#include "engine/real.h"

namespace kv::engine {

// Direction of a polarization offset or rotation; kNone until two angles first differ.
enum class Sense { kNone, kClockwise, kCounterClockwise };

// "CW", "CCW" or empty.
std::string_view SenseText(Sense sense);

Sense Reversed(Sense sense);

// The Moon's parallactic angle for one station shifted by 90 degrees and reduced to
// [0, 180) degrees; latitude, azimuth and elevation in radians. Where cos(latitude) *
// sin(azimuth) is 0 (a pole, the Moon due north or south) the arc tangent takes its limit,
// 90 degrees, giving 90 (0 in the degenerate case where the numerator is 0 as well).
Real PolarizationAngle(Real latitude, Real azimuth, Real elevation);

struct SpatialOffset {
  Real degrees = 0;  // 0..90
  Sense sense = Sense::kNone;
};

// Offset between the stations' polarization angles (degrees), as seen from station 1
// towards station 2; equal angles keep `previousSense`.
SpatialOffset ComputeSpatialOffset(Real angle1, Real angle2, Sense previousSense);

inline constexpr Real kMaxNrCap = 25;

// Worst-case polarization loss (dB, 0..25) of a spatial offset in degrees; an offset whose
// doubled angle reaches 90 degrees (a cosine of zero or below) gives the cap.
Real ComputeMaxNR(Real spatialOffset);

}  // namespace kv::engine
