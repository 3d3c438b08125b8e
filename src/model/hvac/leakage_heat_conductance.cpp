#include "model/hvac/leakage_heat_conductance.h"

#include <cmath>

#include "common/physical_constants.h"
#include "common/runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

Single LeakageHeatConductance(Integer DayPart, double IndoorTemp, double OutdoorTemp) {
  const BvInput& bv = Bv();
  const Integer u = runTables().USERDAY_I;
  const Integer system = bv.Bv_Systemval.at(u);
  const double dT = IndoorTemp - OutdoorTemp;
  if ((system == 4 || system == 5) && bv.Bv_Details(u, 5, 6) == 1.0f) {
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
  const double factor = 1.0 + static_cast<double>(bv.Bv_Leakfakt) * std::sqrt(std::fabs(dT)) / 100.0;
  const Single g =
      CSng(factor * static_cast<double>(bv.Bv_Leaking) * static_cast<double>(bv.Bv_VOLYM) / 3600.0 * kAirHeatCapacity);
  return std::fabs(g);
}

}  // namespace qn7
