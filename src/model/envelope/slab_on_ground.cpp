/*
 * Turns floor geometry, ground conductivity and slab resistance into one U-value. Quotients pass
 * through SlabSingle or a zero test, so that NaN, an overflow or a missing input ends as 0 instead
 * of spreading.
 */
#include "model/envelope/slab_on_ground.h"

#include <cfloat>
#include <cmath>

namespace qn7 {

namespace {

// The relations are evaluated with pi to four decimals.
constexpr double kSlabPi = 3.1416;
constexpr double kSlabWellInsulatedFactor = 0.457;

// Beyond the Single range there is no value either.
Single SlabSingle(double x) { return std::fabs(x) <= FLT_MAX ? static_cast<Single>(x) : Single(0); }

}  // namespace

Single SlabGroundConductivity(Integer option, Single typed) {
  switch (option) {
    case 0: return 1.4f;
    case 1: return 2.3f;
    case 2: return 3.0f;
    case 3: return typed;
    default: return 0;
  }
}

Single SlabConstructionResistance(Integer option, Single typed) {
  switch (option) {
    case 0: return 0.12f;
    case 1: return 1.0f;
    case 2: return 3.9f;
    case 3: return typed;
    default: return 0;
  }
}

// With area 100, perimeter 40, lambda 2 and resistances adding up to 0.25, B' is 5 and dt 0.5. The
// logarithm's argument is then about 32.4 and u = 4 / 16.208 * 3.479, about 0.86.
SlabOnGroundResult SlabOnGroundUValue(const SlabOnGroundInput& in) {
  SlabOnGroundResult r;
  const Single lambda = in.lambda;
  r.bPrime = in.perimeter != 0 ? SlabSingle(2.0f * in.area / in.perimeter) : Single(0);
  if (!in.uValueGiven) {
    const Single sum = in.ry + in.rf + in.ri;
    if (sum != 0) {
      r.ufComputed = true;
      r.uf = SlabSingle(1.0 / sum);
    }
    r.dt = SlabSingle(static_cast<double>(lambda) * (in.rf + in.ri + in.ry));
  } else {
    r.dt = in.uf != 0 ? SlabSingle(static_cast<double>(lambda) / in.uf) : Single(0);
  }
  const double b = r.bPrime;
  const double dt = r.dt;
  double u = 0;
  // Equality goes to the linear relation. With B' = 5, lambda 2 and dt = 8 that gives 2 / (2.285 +
  // 8), about 0.19.
  if (dt < b) {
    const Single x = dt != 0 ? SlabSingle(kSlabPi * b / dt + 1) : Single(0);
    // A negative argument (negative inputs) has no logarithm either: no value.
    const double l = x > 0 ? std::log(static_cast<double>(x)) : 0.0;
    const Single d = SlabSingle(kSlabPi * b + dt);
    u = d != 0 ? 2.0 * lambda / d * l : 0.0;
  } else {
    const Single d = SlabSingle(kSlabWellInsulatedFactor * b + dt);
    u = d != 0 ? lambda / static_cast<double>(d) : 0.0;
  }
  r.u = SlabSingle(u);
  return r;
}

}  // namespace qn7
