#pragma once

#include <string>

#include "engine/real.h"

namespace kv::engine {

// One end of the Moon path: the station's latitude and its hour angle of the Moon, radians.
struct DopplerEnd {
  Real latitude = 0;
  Real hourAngle = 0;  // positive while the Moon is east
};

// Doppler shift in kHz on the band (MHz) between two path ends (the same end twice for a
// station's own echoes): the earth-rotation term of both ends plus the change of the Moon's
// distance over the next 12 hours, from the semi-diameters (arc-minutes) at t and at
// t + 0.5 day. Positive while the path shortens.
Real DopplerShiftKhz(int bandMhz, const DopplerEnd& a, const DopplerEnd& b, Real semiDiameterNow,
                     Real semiDiameterLater, Real declination);

// The shift as shown, at most 11 characters: "+00.215 KHz", "-01.500 KHz", "00.000 KHz".
std::string FormatDopplerText(Real khz);

std::string DopplerText(int bandMhz, const DopplerEnd& a, const DopplerEnd& b, Real semiDiameterNow,
                        Real semiDiameterLater, Real declination);

}  // namespace kv::engine
