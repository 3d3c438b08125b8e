#include "calc/supply_air_flow_fraction.h"

#include <cmath>

#include "calc/forced_night_cool_active.h"
#include "calc/indoor_balance_temp.h"
#include "calc/supply_air_flow_limits.h"
#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kNoHighSupplyTemp = -900.0f;
constexpr Integer kNoNightFan = 99;
// The floor below any indoor temperature: the free temperature as the balance gives it.
constexpr double kFractionNoFloor = -9999.0;

struct FractionInputs {
  Integer u;
  Integer b;
  Integer a;
  double ta;
  Single supplyTemp;
  Single refTemp;
  ClassFlowSolver solve;
};

// Without a high supply-air temperature the flow follows the class's indoor temperature against
// the supply air: none, all, or a share between the balance point and the warmest class.
double FractionWithoutHighSupplyTemp(const FractionInputs& in) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  const Integer u = in.u, b = in.b, a = in.a;
  const double tc = rt.Lv_ClassIndoorTemp.at(u, b, a);
  const double setDay = rt.Lv_InDoorTemp_Set.at(u, a, 1);
  const double dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  const Integer warmest = bt.Kv_HighestUsedClass.at(b);
  if (in.supplyTemp >= tc) {
    rt.Lv_FlowCase.at(a) = 3;
    rt.Lv_ClassFlow.at(b, a) = 0.0f;
    return 0.0;
  }
  if (in.supplyTemp >= setDay) {
    rt.Lv_FlowCase.at(a) = 2;
    rt.Lv_ClassFlow.at(b, a) = static_cast<Single>(dim);
    return 1.0;
  }
  if (setDay - tc > 0.0) {
    rt.Lv_FlowCase.at(a) = 1;
    const double span = rt.Kv_HighestUsedTemp.at(b) - bt.Lv_BalansTemp.at(u, b, warmest);
    if (span == 0.0) return 0.0;
    // Only this rule needs the free temperature of the warmest class, and without a floor area
    // it cannot be found: the information box of rule 0 stays reachable.
    const double tfh = GetFreeIndoorTemp(b, warmest, rt.Lv_InDoorTemp_Min.at(u, a, b), in.refTemp);
    const double r1 = Divide(tfh - bv.Bv_SupplyAirTemp_low.at(u), tc - rt.Lv_SupplyAirTemp.at(u, b, a));
    const double x1 = Divide(in.ta - bt.Lv_BalansTemp.at(u, b, a), span);
    const double r = r1 * x1;
    if (r < 0.0) return 0.0;
    rt.Lv_ClassFlow.at(b, a) = static_cast<Single>(dim * r);
    return Divide(dim * r, dim);
  }
  rt.Lv_FlowCase.at(a) = 0;
  if (bv.Bv_Totalyta == 0.0f) {
    const auto& texts = popt().Language();
    MsgBox(texts.Strings(1298), vbOKOnly + vbInformation, texts.Strings(1299));
  }
  return 0.0;
}

// The interpolated share of rule 5: the class's position between its balance point and the
// warmest class, scaled by how far the free temperature lies above the supply air.
double RuleFiveShare(const FractionInputs& in, double x) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer u = in.u, a = in.a;
  const Integer warmest = balanceTables().Kv_HighestUsedClass.at(1);
  const double low = bv.Bv_SupplyAirTemp_low.at(u);
  auto partRatio = [&](Integer dp, Integer slot) {
    const double capped = rt.Lv_SupplyAirTemp.at(u, -dp, a);
    const double tf = GetFreeIndoorTemp(dp, a, rt.Lv_InDoorTemp_Min.at(u, a, dp), in.refTemp);
    const double d = tf - rt.Lv_SupplyAirTemp.at(u, slot, a);
    const double t = capped >= rt.Lv_InDoorTemp_Set.at(u, a, dp) ? low : capped;
    const double th = GetFreeIndoorTemp(dp, warmest, rt.Lv_InDoorTemp_Min.at(u, a, dp), in.refTemp);
    return d == 0.0 ? 0.0 : (th - t) / d;
  };
  const double r1 = partRatio(1, -1);
  const double r2 = partRatio(2, 2);
  const double r = (r2 < 0.0 || r1 < r2) ? r1 : r2;
  const double dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  return Divide(Divide(r * x * dim, dim), rt.Lv_FanScheduleFactor.at(in.b));
}

// With a high supply-air temperature the class is solved for its set point, or held at the
// lowest flow and raised towards the warm end of the range.
double FractionWithHighSupplyTemp(const FractionInputs& in) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  const Integer u = in.u, b = in.b, a = in.a;
  const double factor = rt.Lv_FanScheduleFactor.at(b);
  if (factor == 0.0f) return 0.0;
  // Asked once for the night so that the latch of forced night cooling follows the classes.
  if (b == 2) ForcedNightCoolActive(static_cast<Single>(in.ta), 1);
  // The free temperature without a floor, held to the lowest permitted one as the free temperature
  // with that floor is; the flow solved below starts from the former.
  const Single lowest = rt.Lv_InDoorTemp_Min.at(u, a, b);
  const Single free = GetFreeIndoorTemp(b, a, kFractionNoFloor, in.refTemp);
  const double tf = lowest >= static_cast<Single>(kFractionNoFloor) ? (free < lowest ? lowest : free)
                                                                    : GetFreeIndoorTemp(b, a, lowest, in.refTemp);
  const Single highest = rt.Kv_HighestUsedTemp.at(b);
  const auto highestClass = static_cast<Integer>(std::floor(2.0 * highest));
  const bool flatTop = highest - bt.Lv_BalansTemp.at(u, 1, highestClass) == 0.0f;
  const Single setDay = rt.Lv_InDoorTemp_Set.at(u, a, 1);
  const Single setPart = rt.Lv_InDoorTemp_Set.at(u, a, b);
  if (tf < setDay || flatTop) {
    rt.Lv_FlowCase.at(a) = 4;
    if (b == 2 && ForcedNightCoolActive(static_cast<Single>(in.ta), 1))
      return in.solve(b, a, rt.Lv_InDoorTemp_Min.at(u, a, b), bv.Bv_Systemval.at(u) == 2 ? 1 : 0, in.refTemp, &free);
    return in.solve(b, a, setPart, 1, in.refTemp, &free);
  }
  if (rt.Lv_ClassIndoorTemp.at(u, b, a) > rt.Lv_SupplyAirTemp.at(u, -b, a)) {
    rt.Lv_FlowCase.at(a) = 6;
    return in.solve(b, a, setPart, 1, in.refTemp, &free);
  }
  rt.Lv_FlowCase.at(a) = 5;
  const Single m = GetMinSupplyAirFlow(b, static_cast<Single>(in.ta));
  const double f5 = Divide(Divide(m, bv.Bv_SupplyAirFlow_Dim.at(u)), factor);
  rt.Lv_ClassFlow.at(b, a) = m;
  const double s1 = rt.Kv_HighestUsedTemp.at(1) - bt.Lv_BalansTemp.at(u, 1, bt.Kv_HighestUsedClass.at(1));
  const double s2 = rt.Kv_HighestUsedTemp.at(2) - bt.Lv_BalansTemp.at(u, 2, bt.Kv_HighestUsedClass.at(2));
  const double s = s1 > s2 ? s1 : s2;
  if (s == 0.0) return f5;
  const double x = (in.ta - bt.Lv_BalansTemp.at(u, b, a)) / s;
  if (x < 0.0) return f5;
  if (rt.Lv_ClassIndoorTemp.at(u, b, a) > setDay) return 1.0;
  return RuleFiveShare(in, x);
}

double FlowFraction(const FractionInputs& in) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer u = in.u, b = in.b, a = in.a;
  if (bv.Bv_Systemval.at(u) == 0) return 0.0;
  if (b == 2) {
    const bool nightRuns = bv.Bv_NightFan.at(u) != kNoNightFan && rt.Lv_FanScheduleFactor.at(2) != 0.0f &&
                           rt.Lv_SupplyAirTemp.at(u, -2, a) < rt.Lv_ClassIndoorTemp.at(u, 2, a);
    if (!nightRuns) return 0.0;
    if (ForcedNightCoolActive(static_cast<Single>(in.ta), 1)) {
      const double q = Divide(bv.Bv_HygienFlow.at(u, 1),
                              static_cast<double>(bv.Bv_SupplyAirFlow_Dim.at(u)) * rt.Lv_FanScheduleFactor.at(1));
      if (q < rt.Lv_ClassFlowFraction.at(1, a))
        return in.solve(2, a, rt.Lv_InDoorTemp_Min.at(u, a, 2), bv.Bv_Systemval.at(u) == 2 ? 1 : 0, in.refTemp,
                        nullptr);
    }
  } else if (rt.Lv_SupplyAirTemp.at(u, -1, a) >= rt.Lv_ClassIndoorTemp.at(u, 1, a)) {
    return 0.0;
  }
  if (bv.Bv_SupplyAirTemp_high.at(u) <= kNoHighSupplyTemp) return FractionWithoutHighSupplyTemp(in);
  return FractionWithHighSupplyTemp(in);
}

}  // namespace

Single SupplyAirFlowFraction(Integer b, Integer a, Single supplyTemp, Single refTemp, ClassFlowSolver solve) {
  if (b < 1 || b > 2 || a < kClassMin || a > kClassMax) Raise(Err::SubscriptOutOfRange);
  const FractionInputs in{runTables().USERDAY_I, b, a, a / 2.0, supplyTemp > 0.0f ? supplyTemp : 16.0f, refTemp,
                          solve};
  const double f = FlowFraction(in);
  return f < 0.0 ? 0.0f : static_cast<Single>(f);
}

}  // namespace qn7
