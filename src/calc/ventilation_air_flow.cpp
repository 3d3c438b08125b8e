/*
 * Works out the supply air flow of the current user day for one class, either as a fraction of the
 * full flow or as the design flow itself. The design path first finds the load at the design
 * point, solves the flow from it, then derives the cooling system's flow and supply temperature,
 * and last fits the fan schedule to the new flow. These results go into the shared run tables and
 * the schedule object, so the order of the steps matters. Runtime errors end in a message box and
 * do not reach the caller.
 */
#include "calc/ventilation_air_flow.h"

#include <cmath>
#include <string>

#include "calc/class_air_flow.h"
#include "calc/design_heat_surplus.h"
#include "calc/envelope_conductances.h"
#include "calc/indoor_balance_temp.h"
#include "calc/supply_air_calc.h"
#include "calc/supply_air_flow_fraction.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCoolPowerTooSmallText = 1295;
constexpr Integer kCoolFlowLimitText = 1296;
constexpr Integer kFlowErrorText = 1304;
constexpr Integer kFlowErrorDimText = 1305;
constexpr Integer kFlowErrorTitle = 450;
constexpr Single kDefaultSupplyTemp = 16.0f;
// An upper indoor temperature above this means none is set.
constexpr Single kNoUpperIndoorTemp = 100.0f;
constexpr Integer kWaterCooling = 3;

// Handed to SupplyAirFlowFraction as its solver. A null `free` selects the overload without a free
// indoor temperature, so the pointer is never dereferenced when empty.
Single SolveClassFlowForFraction(Integer dp, Integer c, Single temp, Integer flag, Single refTemp,
                                 const FreeIndoorTemp* free) {
  if (free != nullptr) return SolveAirFlowForClass(dp, c, temp, flag != 0, refTemp, *free);
  return SolveAirFlowForClass(dp, c, temp, flag != 0, refTemp);
}

// The cooling power that the hygiene flow already takes at the warmest day class decides whether
// the water-borne cooling flow must shrink to the power limit; the user is told either way.
void LimitCoolingFlowToPower(Integer u, Integer c, Integer warmestDay) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const auto& texts = popt().Language();
  const double area = bv.Bv_Totalyta;
  const double coolFactor = bv.Bv_CoolFactor.at(u);
  const double limit = 1000.0 * bv.Bv_MaxCoolingPower.at(u);
  const double rise = static_cast<double>(balanceTables().Lv_ResultIndoorTemp.at(u, 1, warmestDay)) -
                      rt.Lv_SupplyAirTemp.at(u, 1, warmestDay);
  // Power taken by the hygiene flow: temperature rise x area x heat capacity x flow, divided by
  // the cooling factor. The limit flow below inverts the same formula for the power that is left.
  const double hygienePower = Divide(rise * area * kAirHeatCapacity / 1000.0, coolFactor) * bv.Bv_HygienFlow.at(u, 1);
  // Nothing is left to share out, so the cooling flow stays as it was.
  if (hygienePower > limit) {
    MsgBox(texts.Strings(kCoolPowerTooSmallText) + Format(hygienePower, "0"), vbOKOnly);
    return;
  }
  const double underTemp = static_cast<double>(rt.Lv_InDoorTemp_Max.at(u, c, 1)) - rt.Bv_CoolSysSupplyTemp;
  // With a limit of 5000, a hygiene power of 2000, an area of 100 and a temperature difference of
  // 10, the inner divisions give 3000 / 100 / 10 = 3 before the heat capacity and cooling factor
  // are applied.
  const double limitFlow =
      Divide(Divide(limit - hygienePower, area), underTemp) / kAirHeatCapacity * 1000.0 * coolFactor;
  // Shown before the assignment because it prints the old flow beside the new one.
  MsgBox(texts.Strings(kCoolFlowLimitText) + Format(rt.Bv_CoolSysFlow, "0.0") + " newflow=" + Format(limitFlow, "0.0"),
         vbOKOnly);
  Single& flow = rt.Bv_CoolSysFlow;
  // Only lowers the flow; one already under the limit is kept.
  if (flow > limitFlow) flow = CSng(limitFlow);
}

// The cooling flow is never below the hygiene flows of day and night: the fans run at least
// those, and a room balanced at less would float on air that the booking then charges it.
void NotBelowHygieneFlows(Integer u) {
  const BvInput& bv = Bv();
  Single& flow = runTables().Bv_CoolSysFlow;
  if (bv.Bv_HygienFlow.at(u, 1) > flow) flow = bv.Bv_HygienFlow.at(u, 1);
  if (bv.Bv_HygienFlow.at(u, 2) > flow) flow = bv.Bv_HygienFlow.at(u, 2);
}

// Reads the supply temperature at the warmest day class, so that table entry has to be filled
// beforehand.
void SetCoolingSystemFlow(Integer u, Integer c, Integer dayPart, Single refTemp, Single gains) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer warmestDay = CInt(2.0 * rt.Kv_HighestUsedTemp.at(1));
  const Single upper = rt.Lv_InDoorTemp_Max.at(u, c, 1);
  const Single warmSupply = rt.Lv_SupplyAirTemp.at(u, 1, warmestDay);
  // Keeps the supply air colder than the upper indoor temperature, so the difference the flow is
  // solved from stays positive. An upper limit of 25 with supply air at 18 gives 18; with supply
  // air at 26 it gives 20.
  rt.Bv_CoolSysSupplyTemp = upper > warmSupply ? warmSupply : upper - 5.0f;
  rt.Bv_CoolSysFlow = DesignFlowForClass(0, rt.Bv_CoolSysSupplyTemp, refTemp, c, dayPart, gains);
  if (bv.Bv_MaximeraCoolingPower.at(u) == 1 && bv.Bv_Systemval.at(u) == kWaterCooling) {
    LimitCoolingFlowToPower(u, c, warmestDay);
  } else if (bv.Bv_NightFan.at(u) == 0) {
    rt.Bv_CoolSysFlow = CSng(100.0 * rt.Bv_CoolSysFlow);
  }
  // Comes last so that the power limit above can't leave less than the hygiene flows.
  NotBelowHygieneFlows(u);
}

// The user day's fan schedule follows the new full flow; its averages over the full flow are the
// fan-schedule factors.
void UpdateFanSchedule(Integer u, Single flow) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  auto& factor = rt.Lv_FanScheduleFactor;
  ShemaGrupp& group = popt().GS();
  if (group.ExistShema(u, 0, 1, 1) == 0) {
    factor.at(1) = factor.at(2) = 1.0f;
    return;
  }
  Shema* fan = group.LShema(u, 0, 1, 1);
  if (fan == nullptr) {
    Integer& count = rt.Ps_FanScheduleMsgCount;
    // The message stops after a fixed number of times, while the count goes on.
    if (count < RunTables::kShownScheduleMessages)
      MsgBox("Kan ej hitta schema för fläkt, var god att åtgärda detta!", vbOKOnly);
    ++count;
    factor.at(1) = factor.at(2) = 1.0f;
    return;
  }
  fan->Vag = true;
  fan->VagHalv = bv.Bv_MinFlow.at(u, 0);
  // Taken before VagHel is overwritten; it guards the scaling below against dividing by a full
  // level of about 0.
  const bool noFullLevel = std::fabs(static_cast<double>(fan->VagHel)) <= 0.0001;
  if (bv.Bv_Systemval.at(u) == kWaterCooling) {
    // A schedule with a full level of its own keeps its averages here; they are not scaled to the
    // new flow.
    if (noFullLevel) fan->Avg(1) = fan->Avg(2) = flow;
    factor.at(1) = factor.at(2) = 1.0f;
    for (int i = 1; i <= 2; ++i) rt.Lv_FanLevel.at(u, i) = fan->Avg(i);
    return;
  }
  // Keeps the ratio of average to full level: an average of 0.6 at a full level of 1.2 becomes 1.0
  // for a flow of 2. VagHel must still hold the old level, so it is replaced only afterwards.
  for (int i = 1; i <= 2; ++i)
    fan->Avg(i) = noFullLevel ? flow : CSng(fan->Avg(i) / static_cast<double>(fan->VagHel) * flow);
  fan->VagHel = flow;
  // Both hygienic levels take the night hygiene flow.
  fan->VagHygNatt = bv.Bv_HygienFlow.at(u, 2);
  fan->VagHygDag = bv.Bv_HygienFlow.at(u, 2);
  fan->MaxEVärdeAuto = 0;
  fan->CalcAverFan();
  for (int i = 1; i <= 2; ++i) {
    // The small addend avoids a division by 0 when the flow is 0; an average of 1.0 at a flow of
    // 2.0 gives just under 0.5.
    factor.at(i) = CSng(fan->Avg(i) / (static_cast<double>(flow) + 0.0001));
    rt.Lv_FanLevel.at(u, i) = bv.Bv_HygienFlow.at(u, i);
  }
}

void ShowFlowError(const RuntimeError& e, Integer u, Integer c) {
  const auto& texts = popt().Language();
  // The flow case is looked up only for a class inside the table, since c may itself be what
  // caused the error.
  const std::string flowCase = c >= kClassMin && c <= kClassMax ? CStr(runTables().Lv_FlowCase.at(c)) : std::string();
  MsgBox(texts.Strings(kFlowErrorText) + flowCase + "\n" + e.Description() + "\n" + texts.Strings(kFlowErrorDimText) +
             CStr(Bv().Bv_SupplyAirFlow_Dim.at(u)),
         vbOKOnly + vbInformation, texts.Strings(kFlowErrorTitle));
}

}  // namespace

// The conductances and the class's indoor temperatures are set up before the surplus is worked
// out. Only the load is returned; surplus and point are dropped.
Single DesignPointLoad(Integer c) {
  LoadEnvelopeConductances();
  SetClassIndoorTemps(0, c);
  double surplus = 0.0;
  Integer point = 0;
  Single load = 0.0f;
  DesignHeatSurplus(surplus, point, load);
  return load;
}

// Mode 0 gives the design flow and updates the run tables; any other mode returns the fraction at
// once. After an error the result is 0, or the flow already found if only the fan schedule failed.
Single CalcVentilationAirFlow(Integer mode, Single& supplyTemp, Single refTemp, Integer c, Integer dayPart) {
  const Integer u = runTables().USERDAY_I;
  Single result = 0.0f;
  try {
    if (mode != 0) return SupplyAirFlowFraction(dayPart, c, supplyTemp, refTemp, SolveClassFlowForFraction);

    // Written back to the caller's variable. The negated test also catches NaN.
    if (!(supplyTemp > 0.0f)) supplyTemp = kDefaultSupplyTemp;
    const Single gains = DesignPointLoad(c);

    Single flow;
    if (runTables().Lv_InDoorTemp_Max.at(u, c, dayPart) > kNoUpperIndoorTemp) {
      flow = Bv().Bv_SupplyAirFlow_Max.at(u);
    } else {
      flow = DesignFlowForClass(0, supplyTemp, refTemp, c, dayPart, gains);
      SupplyAirCalc(c);
    }
    // A negative flow or NaN becomes 1, while 0 is kept.
    if (!(flow >= 0.0f)) flow = 1.0f;

    SetCoolingSystemFlow(u, c, dayPart, refTemp, gains);
    // Stored before the fan schedule is updated, so that an error there doesn't lose the flow.
    result = flow;
    UpdateFanSchedule(u, flow);
  } catch (const RuntimeError& e) {
    ShowFlowError(e, u, c);
  }
  return result;
}

}  // namespace qn7
