#pragma once

namespace kv::engine {

// The PC's 80-bit extended real: every engine computation is done in it.
using Real = long double;

inline constexpr Real kPi = 3.14159265358979323846264338327950288L;
inline constexpr Real kTwoPi = 2 * kPi;

}  // namespace kv::engine
