#include "engine/arc_tangent.h"

#include <cmath>

namespace kv::engine {
namespace {

constexpr int kSteps = 32;

// arctan(k/32) for k = 0..32, correctly rounded: the nearest entry leaves |t| <= 1/64 for the
// series below.
constexpr Real kArcTanOfStep[kSteps + 1] = {
    0.0L,
    0.03123983343026827625371174L,
    0.06241880999595734847397911L,
    0.09347678115858946350452719L,
    0.1243549945467614350313548L,
    0.1549967419239409823037144L,
    0.185347949995694764886026L,
    0.2153576996977380480244596L,
    0.2449786631268641541720825L,
    0.2741674511196587975993719L,
    0.3028848683749714055605561L,
    0.3310960767041320949443388L,
    0.3587706702705722203959201L,
    0.3858826693980737758976955L,
    0.4124104415973873068997913L,
    0.438336559857957805445616L,
    0.4636476090008061162142562L,
    0.488333951056405523867165L,
    0.512389460310737706666601L,
    0.5358112379604637002690851L,
    0.5585993153435624359715082L,
    0.5807563535676703992032745L,
    0.6022873461349641816821227L,
    0.6231993299340659309924753L,
    0.6435011087932843868028092L,
    0.6632029927060932553632543L,
    0.68231655487474807825643L,
    0.7008544078844501724579513L,
    0.7188299996216245054170142L,
    0.7362574289814281317428353L,
    0.7531512809621943895247394L,
    0.76952648040565826040682L,
    0.7853981633974483096156608L,
};

// arctan t for |t| <= 1/64: the first omitted term is below 1e-22 of t.
Real SmallArcTan(Real t) {
  const Real t2 = t * t;
  return t +
         t * t2 *
             (-1.0L / 3 + t2 * (1.0L / 5 + t2 * (-1.0L / 7 + t2 * (1.0L / 9 + t2 * (-1.0L / 11)))));
}

// arctan(y/x) for 0 <= y <= x, x > 0: arctan c of the nearest step c plus the arc tangent of
// the difference (y - c*x)/(x + c*y); the rounded quotient y/x only picks the step.
Real ReducedArcTan(Real y, Real x) {
  const int k = static_cast<int>(y / x * kSteps + 0.5L);  // the nearest step
  const Real c = static_cast<Real>(k) / kSteps;
  return kArcTanOfStep[k] + SmallArcTan((y - c * x) / (x + c * y));
}

}  // namespace

Real ArcTanOfQuotient(Real y, Real x) {
  if (!std::isfinite(y) || !std::isfinite(x)) return std::atan(y / x);
  if (x == 0) return y == 0 ? 0 : std::copysign(kPi / 2, y);
  const bool negative = (y < 0) != (x < 0);
  y = std::fabs(y);
  x = std::fabs(x);
  const Real angle = y <= x ? ReducedArcTan(y, x) : kPi / 2 - ReducedArcTan(x, y);
  return negative ? -angle : angle;
}

}  // namespace kv::engine
