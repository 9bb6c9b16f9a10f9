/*
 * Turns the Moon geometry of two path ends into a Doppler shift in kHz, then into fixed-form
 * screen text; DopplerText simply chains the two steps.
 */
#include "engine/doppler.h"

#include <cmath>

#include "engine/numeric.h"
#include "engine/real_to_text.h"
#include "engine/unit_phasor.h"

namespace kv::engine {

namespace {

constexpr std::size_t kMaxTextLength = 11;

Real ArcSeconds(Real arcMinutes) {
  // Equals arcMinutes*60, split into whole and fractional parts: 15.5 gives 900 + 30 = 930.
  return Int(arcMinutes) * 60 + (arcMinutes - Int(arcMinutes)) * 60;
}

}  // namespace

Real DopplerShiftKhz(int bandMhz, const DopplerEnd& a, const DopplerEnd& b, Real semiDiameterNow,
                     Real semiDiameterLater, Real declination) {
  const Real m1 = ArcSeconds(semiDiameterNow);
  const Real m2 = ArcSeconds(semiDiameterLater);
  // Each end adds cos(latitude)*sin(hourAngle), so echoes, which pass the same end twice, get that
  // term doubled.
  const Real rotation = PhasorOf(a.latitude).cos * PhasorOf(a.hourAngle).sin +
                        PhasorOf(b.latitude).cos * PhasorOf(b.hourAngle).sin;
  // Semi-diameter falls as distance grows, so 1/m tracks the distance. The term is positive when
  // the later semi-diameter is the larger, that is, when the Moon comes closer.
  const Real rangeRate = (1 / m1 - 1 / m2) * 0.1L * 5.54L;
  const Real v = bandMhz * 1000000.0L *
                 (1.491543624163076L * rotation * PhasorOf(declination).cos * 0.00001L + rangeRate);
  return v / 10000;
}

std::string FormatDopplerText(Real khz) {
  std::string text = RealToText(khz, 2, 3);
  if (khz > 0) text.insert(text.begin(), '+');
  // Runs after the sign is inserted so the pad lands behind it: "+0.215" becomes "+00.215", and
  // "0.000" becomes "00.000".
  if (std::fabs(khz) < 10) text.insert(1, 1, '0');
  text += " KHz";
  // Longer text keeps only its first 11 characters.
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
  return text;
}

std::string DopplerText(int bandMhz, const DopplerEnd& a, const DopplerEnd& b, Real semiDiameterNow,
                        Real semiDiameterLater, Real declination) {
  return FormatDopplerText(
      DopplerShiftKhz(bandMhz, a, b, semiDiameterNow, semiDiameterLater, declination));
}

}  // namespace kv::engine
