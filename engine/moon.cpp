/*
 * Computes the Moon's place for one instant. A trigonometric series gives ecliptic longitude and
 * latitude, a rotation by the obliquity turns them into right ascension and declination, and
 * sidereal time supplies the Greenwich hour angle. A separate series gives the distance in earth
 * radii, which is scaled to km; the two series count days from different epochs. Series angles are
 * built from unit phasors, so each sum or difference of base angles costs one multiplication
 * instead of another sine and cosine.
 */
#include "engine/moon.h"

#include <algorithm>
#include <cmath>

#include "engine/numeric.h"
#include "engine/sidereal_time.h"
#include "engine/station_geometry.h"
#include "engine/unit_phasor.h"

namespace kv::engine {
namespace {

constexpr Real kSinObliquity = 0.397821L;
constexpr Real kCosObliquity = 0.917463L;

// The distance series' terms are cosines of combinations of four base angles; each term's
// phasor is a product of the base phasors and their powers (one sincos per base angle).
Real DistanceEarthRadii(Real d) {
  // Each base angle is a revolution count; RevToRad drops the whole revolutions, and a negative d
  // gives a negative angle with the same sine and cosine.
  const UnitPhasor l = PhasorOf(RevToRad(0.374897L + 0.03629164709L * d));
  const UnitPhasor f = PhasorOf(RevToRad(0.259091L + 0.0367481952L * d));
  const UnitPhasor e = PhasorOf(RevToRad(0.827362L + 0.03386319198L * d));  // D
  const UnitPhasor m = PhasorOf(RevToRad(0.993126L + 0.0027377785L * d));

  const UnitPhasor l2 = l * l, l3 = l2 * l;
  const UnitPhasor e2 = e * e, e4 = e2 * e2;
  const UnitPhasor m2 = m * m, f2 = f * f;
  // Multiplying phasors adds their angles and Conj negates one, so lMinus2e.cos is cos(l - 2e).
  const UnitPhasor lMinus2e = l * Conj(e2);
  const UnitPhasor lMinus4e = l * Conj(e4);
  const UnitPhasor twoLMinus2e = l * lMinus2e;

  const Real first = 60.36298L - 3.27746L * l.cos - 0.57994L * lMinus2e.cos - 0.46357L * e2.cos -
                     0.08904001L * l2.cos + 0.03865L * twoLMinus2e.cos -
                     0.03237L * (e2 * Conj(m)).cos - 0.02688L * (l * e2).cos -
                     0.02358L * (lMinus2e * m).cos - 0.02030L * (l * Conj(m)).cos +
                     0.01719L * e.cos + 0.01671L * (l * m).cos;
  const Real second = 0.01247L * (l * Conj(f2)).cos + 0.00704L * m.cos + 0.00529L * (e2 * m).cos -
                      0.00524L * lMinus4e.cos + 0.00398L * (lMinus2e * Conj(m)).cos -
                      0.00366L * l3.cos - 0.00295L * (l * lMinus4e).cos - 0.00263L * (e * m).cos +
                      0.00249L * (l2 * lMinus2e).cos - 0.00221L * (e2 * l * Conj(m)).cos +
                      0.00185L * (f2 * Conj(e2)).cos;
  const Real third = -0.00161L * (e2 * Conj(m2)).cos + 0.00147L * (f2 * lMinus2e).cos -
                     0.00142L * e4.cos + 0.00139L * (twoLMinus2e * m).cos -
                     0.00118L * (lMinus4e * m).cos - 0.00116L * (l2 * e2).cos -
                     0.00110L * (l2 * Conj(m)).cos;
  // The sum is in earth radii; MoonDistanceKm scales it to km.
  return first + second + third;
}

}  // namespace

Real MoonDistanceKm(Real t) {
  const Real d = t - 53997.5L;  // days since 2000 January 1.5
  return DistanceEarthRadii(d) * kEarthRadiusKm;
}

Real MoonSemiDiameter(Real distanceKm) {
  // Divides the constant by the distance in earth radii and rounds to 0.01: at 60 earth radii,
  // 936.74867/60 is about 15.6125, which gives 15.61.
  return RoundTo(936.74867L / (distanceKm / kEarthRadiusKm), 100);
}

EclipticPosition MoonEclipticPosition(Real t) {
  const Real d = t - 17472.5L;  // days since 1900 January 0.5
  const Real meanLongitude = RevToRad(0.751213L + 0.036601102L * d);
  const UnitPhasor moonAnomaly = PhasorOf(RevToRad(0.822513L + 0.0362916457L * d));
  const UnitPhasor sunAnomaly = PhasorOf(RevToRad(0.995766L + 0.00273777852L * d));
  const UnitPhasor elongation = PhasorOf(RevToRad(0.974271L + 0.0338631922L * d));
  const Real argumentOfLatitude = RevToRad(0.0312525L + 0.0367481957L * d);
  const UnitPhasor latitudeArgument = PhasorOf(argumentOfLatitude);

  const UnitPhasor e2 = elongation * elongation;
  const UnitPhasor m2 = moonAnomaly * moonAnomaly;
  const UnitPhasor mMinus2e = moonAnomaly * Conj(e2);
  // The correction is in degrees and is converted before being added to the mean longitude in
  // radians.
  const Real correction = 0.658L * e2.sin + 6.289L * moonAnomaly.sin - 1.274L * mMinus2e.sin -
                          0.186L * sunAnomaly.sin + 0.214L * m2.sin -
                          0.114L * (latitudeArgument * latitudeArgument).sin -
                          0.059L * (m2 * Conj(e2)).sin - 0.057L * (mMinus2e * sunAnomaly).sin;

  const Real shiftedArgument =
      DegToRad(0.6593L * e2.sin + 6.2303L * moonAnomaly.sin - 1.272L * mMinus2e.sin) +
      argumentOfLatitude;
  // The second latitude term takes the unshifted argument F.
  const Real latitude =
      DegToRad(5.144L * PhasorOf(shiftedArgument).sin - 0.146L * (latitudeArgument * Conj(e2)).sin);
  return {DegToRad(correction) + meanLongitude, latitude};
}

EquatorialPosition MoonEquatorialPosition(const EclipticPosition& ecliptic) {
  const UnitPhasor lon = PhasorOf(ecliptic.longitude);
  const UnitPhasor lat = PhasorOf(ecliptic.latitude);
  const Real s = lat.cos * lon.sin * kSinObliquity + lat.sin * kCosObliquity;
  // cos of the declination: the declination comes from this very root.
  const Real cosDeclination = std::sqrt(std::max<Real>(0, 1 - s * s));
  // cosDeclination is never negative, so the angle stays within [-pi/2, pi/2].
  const Real declination = ArcTan2(s, cosDeclination);
  const Real x = lat.cos * lon.cos / cosDeclination;
  const Real y = (lat.cos * lon.sin * kCosObliquity - lat.sin * kSinObliquity) / cosDeclination;
  // x and y share the positive divisor cosDeclination, so it cancels out of the angle.
  Real rightAscension = ArcTan2(y, x);
  // ArcTan2 returns (-pi, pi]; adding 2*pi moves negative angles into the stated range.
  if (rightAscension < 0) rightAscension += kTwoPi;
  if (rightAscension > kTwoPi) rightAscension -= kTwoPi;
  return {rightAscension, declination};
}

BodyPosition MoonPosition(Real dayNumber, Real dayFraction) {
  const Real t = dayNumber + dayFraction;
  const EquatorialPosition equatorial = MoonEquatorialPosition(MoonEclipticPosition(t));
  // Sidereal time takes the day number and fraction separately rather than their sum t.
  const Real sidereal = SiderealTime(dayNumber, dayFraction);
  return {equatorial.rightAscension, equatorial.declination, MoonDistanceKm(t),
          GreenwichHourAngle(equatorial.rightAscension, sidereal)};
}

}  // namespace kv::engine
