#pragma once
// The U-value of a slab on ground, slab and ground together, by the relations of SS-EN ISO 13370:
// a characteristic width B' from the floor's area and perimeter, an equivalent thickness dt from
// the ground's conductivity and the slab construction, then the logarithmic relation for an
// uninsulated or moderately insulated slab (dt < B') or the linear one for a well insulated slab.
// Single precision throughout, as the calculator dialog Uvalplatta shows it.
#include "runtime/types.h"

namespace qn7 {

// The option arrays' "none chosen" starts here.
inline constexpr Integer kSlabNoOption = 10;

// Ground conductivity, W/mK, of option 0..2 of the ground array; option 3 is the typed value;
// none chosen gives 0.
Single SlabGroundConductivity(Integer option, Single typed);
// Resistance of the slab construction Rf, m²K/W, of option 0..2 of the construction array;
// option 3 is the typed value; none chosen gives 0.
Single SlabConstructionResistance(Integer option, Single typed);

struct SlabOnGroundInput {
  Single area = 0;        // floor area A, m²
  Single perimeter = 0;   // floor perimeter P, m
  Single lambda = 0;      // ground conductivity, W/mK
  bool uValueGiven = false;  // false: from Ri, Rf and Ry; true: from Uf
  Single ri = 0, rf = 0, ry = 0;  // m²K/W
  Single uf = 0;          // U-value of the slab construction without the ground, W/m²K
};

struct SlabOnGroundResult {
  Single bPrime = 0;  // B' = 2 A / P, m; 0 when P is 0
  Single dt = 0;      // equivalent thickness, m
  // From resistances with a sum other than 0: Uf = 1 / (Ri + Rf + Ry), else not computed.
  bool ufComputed = false;
  Single uf = 0;
  // 0 where a relation has no value (a zero denominator or logarithm argument); never NaN.
  Single u = 0;
};

SlabOnGroundResult SlabOnGroundUValue(const SlabOnGroundInput& in);

}  // namespace qn7
