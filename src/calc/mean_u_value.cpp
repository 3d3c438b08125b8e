/*
 * Sums conductance and gross area over the six envelope parts and divides one by the other.
 * ReadEnvelopeParts builds the parts from the building data and bridge sums, and MeanUOf does the
 * arithmetic without touching project state. ReadEnvelopeParts takes the bridge sums as they
 * stand, so both entry points call IntegratedCalc before it.
 */
#include "calc/mean_u_value.h"

#include <cmath>
#include <limits>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"

namespace qn7 {

MeanU MeanUOf(const EnvelopeParts& parts, bool roofLimitIncluded) {
  MeanU result;
  double area = 0, ua = 0;
  for (int d = 0; d < static_cast<int>(parts.size()); ++d) {
    const EnvelopePart& p = parts[d];
    // Area bridges take their surface out of the opaque part; a negative net area is kept, so
    // openings larger than their wall lower the result.
    const double net = p.gross - p.windowArea - p.doorArea - p.bridgeArea;
    // For example, gross 10 with windows 12 gives net -2, which sets the flag and subtracts 2
    // times the opaque U.
    if (net < 0) result.overFilled = true;
    const double size = std::fabs(p.gross);
    const bool facade = d >= 1 && d <= 4;
    const bool empty = facade ? size < 1e-6 : (d == 0 && roofLimitIncluded) ? size <= 1e-5 : size < 1e-5;
    const double part = empty ? 0.0 : net * p.opaqueU + p.windowArea * p.windowU + p.doorArea * p.doorU;
    ua += p.pointUA + part + p.lengthUA + p.areaUA;
    // The gross area counts even for a part treated as empty, whose windows and doors add nothing.
    area += p.gross;
  }
  if (area == 0) {
    result.value = -1.0f;
    return result;
  }
  const double quotient = ua / area;
  // Negated so that NaN, for which every comparison is false, also ends here instead of being
  // cast.
  if (!(std::fabs(quotient) <= std::numeric_limits<Single>::max())) {
    result.value = -1.0f;
    result.noNumber = true;
    return result;
  }
  result.value = static_cast<Single>(quotient);
  return result;
}

EnvelopeParts ReadEnvelopeParts(const BvInput& bv, const UmClass& um) {
  // Zeroed first: the roof keeps no door, the ground part neither windows nor doors.
  EnvelopeParts e{};
  e[0].gross = bv.Bv_Roof[0];
  e[0].opaqueU = bv.Bv_Roof[2];
  e[0].windowArea = bv.Bv_Roof[3];
  e[0].windowU = bv.Bv_Roof[6];
  for (int f = 0; f < 4; ++f) {
    EnvelopePart& p = e[f + 1];
    p.gross = bv.Bv_Wall(f, 0);
    p.opaqueU = bv.Bv_Wall(f, 2);
    p.windowArea = bv.Bv_Window(f, 0);
    p.windowU = bv.Bv_Window(f, 2);
    p.doorArea = bv.Bv_PortArea[f];
    p.doorU = bv.Bv_PortUVal[f];
  }
  e[5].gross = bv.Bv_Base[0];
  e[5].opaqueU = bv.Bv_Base[2];
  for (Integer d = 0; d < UmClass::kDirections; ++d) {
    e[d].bridgeArea = um.Area_Bridge_Direction_Area(d);
    e[d].pointUA = um.Point_Bridge_Direction_UA(d);
    e[d].lengthUA = um.Length_Bridge_Direction_UA(d);
    e[d].areaUA = um.Area_Bridge_Direction_UA(d);
  }
  return e;
}

Single CalcMeanUValue() {
  UmClass& um = Um();
  um.IntegratedCalc(1);
  return MeanUOf(ReadEnvelopeParts(Bv(), um)).value;
}

bool MeanUValueIsANumber() {
  UmClass& um = Um();
  um.IntegratedCalc(1);
  return !MeanUOf(ReadEnvelopeParts(Bv(), um)).noNumber;
}

}  // namespace qn7
