#include "calc/mean_u_value.h"

#include <cmath>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"

namespace qn7 {

namespace {

// Gross area, opaque U, windows and doors of one envelope direction (0 roof, 1..4 the facades,
// 5 the ground-contact part).
struct DirectionInput {
  double area = 0, opaqueU = 0, windowArea = 0, windowU = 0, doorArea = 0, doorU = 0;
  double smallestArea = 1e-5;
};

DirectionInput ReadDirection(const BvInput& b, int d) {
  DirectionInput in;
  if (d == 0) {
    in.area = b.Bv_Roof[0];
    in.opaqueU = b.Bv_Roof[2];
    in.windowArea = b.Bv_Roof[3];
    in.windowU = b.Bv_Roof[6];
  } else if (d < UmClass::kDirections - 1) {
    const int f = d - 1;
    in.area = b.Bv_Wall(f, 0);
    in.opaqueU = b.Bv_Wall(f, 2);
    in.windowArea = b.Bv_Window(f, 0);
    in.windowU = b.Bv_Window(f, 2);
    in.doorArea = b.Bv_PortArea[f];
    in.doorU = b.Bv_PortUVal[f];
    in.smallestArea = 1e-6;
  } else {
    in.area = b.Bv_Base[0];
    in.opaqueU = b.Bv_Base[2];
  }
  return in;
}

}  // namespace

Single CalcMeanUValue() {
  UmClass& um = Um();
  um.IntegratedCalc(1);
  const BvInput& b = Bv();
  double ua = 0;
  double area = 0;
  for (int d = 0; d < UmClass::kDirections; ++d) {
    const DirectionInput in = ReadDirection(b, d);
    // Area bridges take their surface out of the opaque part; a negative net area is kept, so
    // openings larger than their wall lower the result.
    const double net = in.area - in.windowArea - in.doorArea - um.Area_Bridge_Direction_Area(d);
    const double areasUA = std::abs(in.area) < in.smallestArea
                               ? 0.0
                               : in.windowU * in.windowArea + in.opaqueU * net + in.doorU * in.doorArea;
    ua += areasUA + um.Point_Bridge_Direction_UA(d) + um.Length_Bridge_Direction_UA(d) +
          um.Area_Bridge_Direction_UA(d);
    area += in.area;
  }
  if (area == 0) return -1;
  return static_cast<Single>(ua / area);
}

}  // namespace qn7
