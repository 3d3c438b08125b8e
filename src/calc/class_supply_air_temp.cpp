/*
 * Settles the supply air temperature of one class for both day parts and leaves it in
 * Lv_SupplyAirTemp. A first stage takes it either from the flow curve or by following the air
 * through fans and heat recovery. A second, optional stage then replaces it in the day parts that
 * need no heat, so it has to run after the first. The user day comes from the run tables, not from
 * the caller.
 */
#include "calc/class_supply_air_temp.h"

#include "calc/supply_air_for_flow.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Item of the stored air-path temperatures that holds the exhaust air entering the recovery.
constexpr int kStoredExhaustInlet = 4;

double UnitData(Integer u, Integer row, Integer column) { return Bv().Bv_Details(u, row, column); }

// The lower limit is applied before the fan's warming, so the warming comes on top of it. Outdoors
// 10 degC and a curve value of 9 give 11; a fan rise of 2 K with a share of 40 % then makes it
// 11.8.
void ByFlowCurve(Integer u, Integer c, const FixedArray<Single, 1, 2>& outdoor, const FixedArray<Single, 1, 2>& fanRise) {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  for (Integer b = 1; b <= 2; ++b) {
    // The curve may rewrite both day parts' stored values: take its answer first.
    const Single t = GetSupplyAirTempForFlow(bt.Lv_SupplyAirFlow.at(u, b, c), outdoor.at(b), c, b);
    rt.Lv_SupplyAirTemp.at(u, b, c) = t;
  }
  const bool coolsSupplyAir = Bl().Bl_AC.at(u) == 1;
  for (Integer b = 1; b <= 2; ++b) {
    Single& t = rt.Lv_SupplyAirTemp.at(u, b, c);
    if (!coolsSupplyAir) {
      const double floor = static_cast<double>(outdoor.at(b)) + 1.0;
      if (t < floor) t = static_cast<Single>(floor);
    }
    t = static_cast<Single>(t + UnitData(u, 5, 1) * fanRise.at(b) / 100.0);
  }
}

// The intake air through the fans and the heat recovery, per day part.
void AlongTheUnit(Integer u, Integer c, const FixedArray<Single, 1, 2>& fanRise) {
  RunTables& rt = runTables();
  const double supplyShare1 = UnitData(u, 1, 1) / 100.0;
  const double supplyShare2 = UnitData(u, 1, 2) / 100.0;
  // Motor terms per K of fan rise.
  const bool supplyMotorOutside = UnitData(u, 3, 4) != 0.0;
  const bool supplyMotorAfterRecovery = UnitData(u, 3, 3) != 0.0;
  // The two percentages multiply to an overall efficiency, and half of the remainder counts as
  // warming: 80 and 90 give (1 - 0.72) / 2 = 0.14 K per K of fan rise.
  const double supplyMotorLoss = (1.0 - UnitData(u, 3, 2) * UnitData(u, 3, 1) / 10000.0) / 2.0;
  const bool exhaustMotorInAir = UnitData(u, 4, 4) == 0.0 && UnitData(u, 4, 3) == 0.0;
  const double exhaustMotorLoss = (1.0 - UnitData(u, 4, 2) * UnitData(u, 4, 1) / 10000.0) / 2.0;
  const double efficiency = rt.Lv_HxEfficiency.at(u, c) / 100.0;
  for (Integer b = 1; b <= 2; ++b) {
    const double q = fanRise.at(b);
    double exhaustFan = supplyShare1 * q;
    if (exhaustMotorInAir) exhaustFan += exhaustMotorLoss * q;
    double s1 = supplyShare1 * q;
    const double s2 = supplyShare2 * q;
    // A motor outside the air stream adds nothing, even when it is also marked as placed after the
    // recovery.
    const double motor = supplyMotorOutside ? 0.0 : supplyMotorLoss * q;
    double afterRecovery = 0.0;
    if (supplyMotorAfterRecovery) {
      afterRecovery = motor;
    } else {
      s1 += motor;
    }
    // The first share warms the air twice: before the unit and again inside it.
    const double beforeUnit = rt.Kv_IntakeTemp(u, b, c) + s1;
    const double intoRecovery = beforeUnit + s1 + s2;
    // A repeat pass uses the exhaust temperature stored by the first pass; before that the lowest
    // permitted indoor temperature stands in. Note that the latter table has the class before the
    // day part.
    const Single room = rt.Pl_RepeatPass ? rt.Lv_FirstPassStore.at(u, kStoredExhaustInlet, b, c)
                                         : rt.Lv_InDoorTemp_Min.at(u, c, b);
    const Single exhaust = static_cast<Single>(exhaustFan + room);
    // The recovery closes its efficiency's share of the gap between the two air streams: 1 degC
    // in, exhaust at 21 and 0.8 give 17.
    const Single recovered = static_cast<Single>(intoRecovery + efficiency * (exhaust - intoRecovery));
    rt.Lv_SupplyAirTemp.at(u, b, c) = static_cast<Single>(recovered + afterRecovery + supplyShare1 * q);
  }
}

}  // namespace

// The flow curve takes precedence over the path through the unit. When neither is chosen, the
// table keeps the temperatures it already held.
void SupplyAirTempForClass(Integer c, const FixedArray<Single, 1, 2>& outdoor, const FixedArray<Single, 1, 2>& fanRise) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer u = rt.USERDAY_I;
  if (bv.Bv_DiffrentInAirTemp.at(0, u)) {
    ByFlowCurve(u, c, outdoor, fanRise);
  } else if (bv.Bv_VerkningsgradVariUse.at(u, 4) == 1.0f) {
    AlongTheUnit(u, c, fanRise);
  }
  if (!bv.Bv_DiffrentInAirTemp.at(1, u)) return;
  const Single classTemp = static_cast<Single>(c / 2.0 - 1.0);
  for (Integer b = 1; b <= 2; ++b) {
    // The class temperature is taken 1 K low: class 36 counts as 17 degC and needs no heat at a
    // balance temperature of 17 or below.
    const bool noHeat = classTemp >= balanceTables().Lv_BalansTemp.at(u, b, c);
    rt.Lv_NoHeatFlag.at(b, c) = noHeat;
    if (!noHeat) continue;
    Single t = static_cast<Single>(static_cast<double>(outdoor.at(b)) + 1.0);
    // Outdoors 14 degC gives 15, which a lower limit of 18 raises to 18.
    if (t < bv.Bv_SupplyAirTemp_low.at(u)) t = bv.Bv_SupplyAirTemp_low.at(u);
    rt.Lv_SupplyAirTemp.at(u, b, c) = t;
  }
}

}  // namespace qn7
