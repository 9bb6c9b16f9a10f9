#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/body_position.h"
#include "engine/real.h"
#include "engine/station_geometry.h"

namespace kv::engine {

// The Sun's right ascension (with the time of day) and declination (at 0h UT of the day).
EquatorialPosition SunPosition(Real dayNumber, Real dayFraction);

struct Star {
  std::string_view name;        // three letters
  EquatorialPosition position;  // fixed epoch, no precession
};

// Index 1 ("Leo") is the cold-sky reference point; FindStar counts from 1.
inline constexpr std::array<Star, 6> kStarCatalogue{{
    {"Leo", {2.48709418409192L, 0.698131700835289L}},
    {"Cas", {6.123487680622105L, 1.0262536002278748L}},
    {"Cyg", {5.2333697621049975L, 0.7103490055999065L}},
    {"Sag", {4.642575810304916L, -0.5061454831055845L}},
    {"Tau", {1.4582225900412624L, 0.38397243545940896L}},
    {"Vir", {3.2751103413673595L, 0.21642082725893957L}},
}};

inline constexpr int kColdSkyStar = 1;

// Catalogue index 1..6 of the entry with exactly this name; nothing when none matches.
std::optional<int> FindStar(std::string_view name);

// The catalogue entry of an index FindStar returned.
const Star& StarAt(int index);

// Azimuth and elevation (no parallax) of a fixed position for station 1 at the instant whose
// sidereal time is given.
LocalCoordinates LocateForStation1(const EquatorialPosition& position, Real siderealHours,
                                   const StationPosition& station1);

}  // namespace kv::engine
