/*
 * Finds the supply-air temperature for a flow by raising a trial value until the room, the lowest
 * permitted indoor temperature or a cap stops it. The trial sits in the run-table cell
 * Lv_SupplyAirTemp(u, b, a), since the balance calls made between steps are not passed it.
 * GetSupplyAirTempForFlow sets that cell to the low temperature before the search and restores it
 * afterwards. SupplyFanHeatRise serves both the cap and the fan heat added at the end.
 */
#include "calc/supply_air_for_flow.h"

#include <cmath>

#include "calc/forced_night_cool_active.h"
#include "calc/indoor_balance_temp.h"
#include "calc/supply_air_calc.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

double Detail(Integer u, Integer column, Integer row) { return Bv().Bv_Details(u, column, row); }

// The warmest supply air the search may reach for the requested day part.
Single SearchCap(Single flow, Single tFan, Integer a, Integer b, Integer u) {
  const Single high = Bv().Bv_SupplyAirTemp_high.at(u);
  if (high > kNoHighSupplyAirTemp) return high;
  Single cap = static_cast<Single>(tFan + SupplyFanHeatRise(flow));
  const Single lowest = runTables().Lv_InDoorTemp_Min.at(u, a, b);
  // Only the fan-air cap is raised to the lowest permitted temperature; an entered high limit may
  // lie below it and then ends the search first.
  if (cap < lowest) cap = lowest;
  return cap;
}

// Steps of `step` K while the supply air is below the lowest permitted indoor temperature and
// the cap and the room stays at or below its set point; ti is the room temperature at the
// current trial. True when it stepped at all.
bool StepUp(Single& trial, Single& ti, Single step, Single lowest, Single setPoint, Single cap, Integer a,
            Integer b, double tOut, Single flow) {
  bool stepped = false;
  // The value that ends the loop can lie up to one step past a bound, so the search steps back
  // before it refines.
  while (trial < lowest && ti <= setPoint && trial < cap) {
    trial += step;
    ti = GetIndoorTempAtStoredFlow(b, a, tOut, flow);
    stepped = true;
  }
  return stepped;
}

Single SearchSupplyTemp(Single flow, Single cap, Integer a, Integer b, Integer u) {
  RunTables& rt = runTables();
  Single& trial = rt.Lv_SupplyAirTemp.at(u, b, a);
  const Single lowest = rt.Lv_InDoorTemp_Min.at(u, a, b);
  const Single daySet = rt.Lv_InDoorTemp_Set.at(u, a, 1);
  const Single ownSet = rt.Lv_InDoorTemp_Set.at(u, a, b);
  const double tOut = rt.Kv_DayPartTemp.at(b, a);
  Single ti = GetIndoorTempWithVentilationMin(b, a, tOut);
  if (StepUp(trial, ti, 1.0f, lowest, daySet, cap, a, b, tOut, flow)) {
    // Back one step, so the finer step covers the same degree. With low 14, lowest 17.25 and
    // neither room nor cap in the way, 1 K steps end at 18 and go back to 17, 0.1 K steps end at
    // 17.3 and go back to 17.2, and 0.01 K steps end near 17.25.
    trial -= 1.0f;
    for (;;) {
      ti = GetIndoorTempAtStoredFlow(b, a, tOut, flow);
      if (!(trial < lowest && ti <= ownSet && trial < cap)) break;
      trial += 0.1f;
    }
    trial -= 0.1f;
    ti = GetIndoorTempAtStoredFlow(b, a, tOut, flow);
    StepUp(trial, ti, 0.01f, lowest, daySet, cap, a, b, tOut, flow);
  }
  Single result = trial + Bv().Bv_DiffrentInAirTempValue.at(u);
  // The offset and the last step can overshoot, so both bounds are applied again and the lower one
  // wins.
  if (result > cap) result = cap;
  if (result > lowest) result = lowest;
  return result;
}

// Heat-recovery option 4: the fan heat of each day part at its own flow (the requested one at
// the flow asked for, the other at the class's stored flow; none without air).
void AddFanHeatBothDayParts(Single flow, Integer a, Integer b, Integer u) {
  RunTables& rt = runTables();
  const double share = Detail(u, 5, 1) / 100.0;
  const bool fans = Bv().Bv_SupplyAirFlow_Dim.at(u) > 0.0f;
  for (Integer i = 1; i <= 2; ++i) {
    const Single f = i == b ? flow : balanceTables().Lv_SupplyAirFlow.at(u, i, a);
    // SupplyFanHeatRise raises an error on a zero flow or a zero dimensioning flow, so those cases
    // get 0 here.
    const double rise = fans && f > 0.0f ? SupplyFanHeatRise(f) : 0.0;
    Single& stored = rt.Lv_SupplyAirTemp.at(u, i, a);
    stored = static_cast<Single>(stored + rise * share);
  }
}

}  // namespace

double SupplyFanHeatRise(Single flow) {
  const BvInput& bv = Bv();
  const Integer u = runTables().USERDAY_I;
  const double dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  double equivalent = dim;
  if (Divide(std::abs(flow - dim), dim) > 0.01) {
    const double ratio = static_cast<double>(flow) / dim;
    if (ratio <= 0.0) Raise(Err::InvalidCall);
    // Square law: dimensioning flow 2 and flow 1 give 2 * 0.25 = 0.5, and 0.5 / 1 is half the
    // factor 2 / 2 at full flow.
    equivalent = dim * std::exp(2.0 * std::log(ratio));
  }
  const double r1 = bv.Bv_Fantal.at(u) * 1000.0 * Divide(equivalent, flow) / kAirHeatCapacity;
  // The divisor turns two percent-times-percent products into their mean: 50 * 80 twice gives 1 -
  // 8000 / 20000 = 0.6.
  const double e = 1.0 - (Detail(u, 4, 2) * Detail(u, 4, 1) + Detail(u, 3, 2) * Detail(u, 3, 1)) / 20000.0;
  const double r2 = r1 * e;
  const double s = (Detail(u, 1, 1) + Detail(u, 1, 2) + Detail(u, 1, 3)) / 100.0;
  const double q = Detail(u, 3, 4) != 0.0 ? Detail(u, 3, 2) / 100.0 : Detail(u, 3, 2) * Detail(u, 3, 1) / 10000.0;
  return s * (r1 - r2) + (1.0 - q) * r1;
}

Single GetSupplyAirTempForFlow(Single flow, Single tFan, Integer a, Integer b) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer u = rt.USERDAY_I;
  Single& stored = rt.Lv_SupplyAirTemp.at(u, b, a);
  const Single before = stored;
  const Single high = bv.Bv_SupplyAirTemp_high.at(u);
  const Single low = bv.Bv_SupplyAirTemp_low.at(u);
  const Single cap = SearchCap(flow, tFan, a, b, u);

  if (b == 2 && ForcedNightCoolActive(static_cast<Single>(a) / 2.0f, 1)) {
    const AktivNattKylaRecord& fnc = bv.AktivNattKyla;
    return fnc.MinInAirTempSet != 1 ? fnc.MinInAirTemp : low;
  }

  stored = low;
  const bool ownIntake = bv.Bv_DiffrentInAirTemp.at(0, u);
  const bool secondPass = ownIntake && rt.Ps_SecondOuterPass;
  Single result = before;
  if (bv.Bv_Systemval.at(u) == 3) {
    if (secondPass && rt.Lv_CoolNeedMax > 0.0f) {
      // Full need gives low and no need gives high: high 20, low 14 and need 5 of 10 give 17.
      stored = high - (high - low) * rt.Lv_CoolNeed / rt.Lv_CoolNeedMax;
      result = stored;
    }
  } else {
    result = SearchSupplyTemp(flow, cap, a, b, u);
    stored = before;
  }

  // The result is already fixed, so this changes only the cell. It must precede the fan heat,
  // which is added to whatever the cell holds.
  if (secondPass) stored = rt.Lv_FirstPassStore.at(u, 2, b, a);
  if (bv.Bv_VerkningsgradVariUse.at(u, 4) == 1.0f) AddFanHeatBothDayParts(flow, a, b, u);
  return result;
}

}  // namespace qn7
