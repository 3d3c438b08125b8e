#include "model/hvac/leakage_heat_conductance.h"

#include <cmath>

#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The heat flow (W) from a stream at airTemp to what air-path item `item` faces, when on.
Single ItemHeatFlow(const BvInput& bv, Integer u, int item, double airTemp, double facing) {
  if (bv.Bv_VerkningsgradVariUse.at(u, item) != 1.0f) return 0.0f;
  return CSng((airTemp - facing) * bv.Bv_VerkningsgradVariabel(u, 0, item));
}

// Items first..first+2 face refTemp, the ground and the last item's fixed temperature.
Single PathTempDrop(int first, double floor, Single flow, Single refTemp, Single airTemp) {
  const BvInput& bv = Bv();
  const Integer u = runTables().USERDAY_I;
  const Single capacity = CSng(static_cast<double>(bv.Bv_Totalyta) * flow * kAirHeatCapacity / 1000.0 + floor);
  const Single toRef = ItemHeatFlow(bv, u, first, airTemp, refTemp);
  const Single toGround = ItemHeatFlow(bv, u, first + 1, airTemp, bv.Bv_Base.at(3));
  const Single toFixed = ItemHeatFlow(bv, u, first + 2, airTemp, bv.Bv_VerkningsgradVariabel(u, 1, first + 2));
  const Single sum = CSng(static_cast<double>(toGround) + toRef + toFixed);
  return CSng(Divide(sum, capacity));
}

constexpr int kSupplyPathFirstItem = 5;
constexpr int kReturnPathFirstItem = 8;
// Item 5 faces RefTemp, so its fixed-temperature cell is free: it switches the whole exchange.
constexpr int kMasterItem = 5;

}  // namespace

Single AirPathTempRise(Single Flow, Single RefTemp, Single AirTemp) {
  return PathTempDrop(kSupplyPathFirstItem, 0.001, Flow, RefTemp, AirTemp);
}

Single AirPathTempRiseAlt(Single Flow, Single RefTemp, Single AirTemp) {
  const BvInput& bv = Bv();
  // Off, the return path exchanges nothing (its terms would be 0 over 0).
  if (bv.Bv_VerkningsgradVariabel(runTables().USERDAY_I, 1, kMasterItem) != 1.0f) return 0.0f;
  return PathTempDrop(kReturnPathFirstItem, 0.01, Flow, RefTemp, AirTemp);
}

Single LeakageHeatConductance(Integer DayPart, double IndoorTemp, double OutdoorTemp) {
  return LeakageHeatConductance(Bv(), runTables().USERDAY_I, DayPart, IndoorTemp, OutdoorTemp);
}

namespace {

// The air changes from the curve of row 6 of Bv_Details; apart, so that the ordinary leakage that
// the balance asks in every class step needs no frame.
[[gnu::noinline]] Single CurveLeakageConductance(const BvInput& bv, Integer u, Integer DayPart, double dT) {
  const Single low = bv.Bv_Details(u, 6, 1);
  const Single high = bv.Bv_Details(u, 6, 2);
  const Single a = bv.Bv_Details(u, 6, DayPart == 1 ? 3 : 4);
  const Single b = bv.Bv_Details(u, 6, DayPart == 1 ? 5 : 6);
  Single rate;
  if (dT > 0) {
    if (high == low) {
      rate = (a + b) / 2.0f;
    } else {
      const Single r = CSng((dT - low) / (high - low));
      rate = a + (b - a) * r;
      if (rate < 0.0f) rate = 0.0f;
    }
  } else {
    rate = b;
  }
  return CSng(static_cast<double>(bv.Bv_VOLYM) * rate / 3600.0 * kAirHeatCapacity);
}

}  // namespace

Single LeakageHeatConductance(const BvInput& bv, Integer u, Integer DayPart, double IndoorTemp, double OutdoorTemp) {
  const Integer system = bv.Bv_Systemval.at(u);
  const double dT = IndoorTemp - OutdoorTemp;
  if ((system == 4 || system == 5) && bv.Bv_Details(u, 5, 6) == 1.0f) return CurveLeakageConductance(bv, u, DayPart, dT);
  const double factor = 1.0 + static_cast<double>(bv.Bv_Leakfakt) * std::sqrt(std::fabs(dT)) / 100.0;
  const Single g =
      CSng(factor * static_cast<double>(bv.Bv_Leaking) * static_cast<double>(bv.Bv_VOLYM) / 3600.0 * kAirHeatCapacity);
  return std::fabs(g);
}

}  // namespace qn7
