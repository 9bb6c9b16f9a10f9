/*
 * Places the Sun and the catalogue stars for station 1. SunPosition computes the Sun's right
 * ascension and declination from the day number. FindStar and StarAt look entries up by name and
 * by 1-based index. LocateForStation1 turns any such fixed position and a sidereal time into
 * station 1's local coordinates through GreenwichHourAngle and LocateBody.
 */
#include "engine/sun_and_stars.h"

#include <cmath>

#include "engine/arc_tangent.h"
#include "engine/numeric.h"
#include "engine/sidereal_time.h"
#include "engine/unit_phasor.h"

namespace kv::engine {

EquatorialPosition SunPosition(Real dayNumber, Real dayFraction) {
  // Centuries from 1900 January 0.5 at 0h UT of the day: the day fraction does not enter.
  const Real t = (dayNumber - 17472.5L) / 36525;
  const UnitPhasor meanAnomaly = PhasorOf(RevToRad(0.9957667L + 99.997361L * t));
  const Real meanLongitude = RevToRad(0.77691944444L + 100.0021361L * t);
  const Real longitude = meanLongitude +
                         RevToRad(0.0053305556L - 0.00001333333L * t) * meanAnomaly.sin +
                         0.0003490659L * (meanAnomaly * meanAnomaly).sin;
  const UnitPhasor obliquity = PhasorOf(RevToRad(0.0651444L - 0.0000361L * t));
  const UnitPhasor lon = PhasorOf(longitude);

  // arctan(cos(obliquity) * tan(longitude)), the quadrant then set by the longitude itself.
  Real rightAscension = ArcTanOfQuotient(obliquity.cos * lon.sin, lon.cos);
  // The longitude reduced by whole turns picks the half: between pi/2 and 3pi/2, where its cosine
  // is negative, pi is added. A longitude of 3 radians gets pi added to its arc tangent, for
  // example.
  const Real reduced = longitude - kTwoPi * Int(longitude / kTwoPi);
  if (reduced >= 1.5707963267948966L && reduced < 4.71238898038469L) rightAscension += kPi;
  // The result is taken back by whole turns before the day's motion is added; the two checks below
  // wrap any value that leaves [0, 2*pi].
  rightAscension = rightAscension - kTwoPi * Int(rightAscension / kTwoPi);
  rightAscension += 0.0186625L * dayFraction;  // the Sun's motion through the day
  if (rightAscension < 0) rightAscension += kTwoPi;
  if (rightAscension > kTwoPi) rightAscension -= kTwoPi;

  const Real s = obliquity.sin * lon.sin;
  // s is sin(obliquity) * sin(longitude), and ArcTan2(s, sqrt(1 - s*s)) gives its arc sine as the
  // declination.
  return {rightAscension, ArcTan2(s, std::sqrt(1 - s * s))};
}

std::optional<int> FindStar(std::string_view name) {
  for (std::size_t i = 0; i < kStarCatalogue.size(); ++i) {
    // Returns the first exact, case-sensitive match, counted from 1.
    if (kStarCatalogue[i].name == name) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

const Star& StarAt(int index) {
  // std::array::at throws std::out_of_range for any index outside 1..6, including 0.
  return kStarCatalogue.at(static_cast<std::size_t>(index - 1));
}

LocalCoordinates LocateForStation1(const EquatorialPosition& position, Real siderealHours,
                                   const StationPosition& station1) {
  BodyPosition body;
  body.rightAscension = position.rightAscension;
  body.declination = position.declination;
  body.greenwichHourAngle = GreenwichHourAngle(position.rightAscension, siderealHours);
  // Passes false, so no parallax is applied.
  return LocateBody(station1, body, false);
}

}  // namespace kv::engine
