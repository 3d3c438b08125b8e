#include "calc/class_system_flows.h"

#include "calc/balance_error_report.h"
#include "calc/class_air_flow.h"
#include "calc/class_supply_air_temp.h"
#include "calc/fan_air_path.h"
#include "calc/forced_night_cool_active.h"
#include "calc/secondary_heat_temp.h"
#include "calc/supply_air_flow_limits.h"
#include "calc/ventilation_air_flow.h"
#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/input/bv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSystemNone = 0;
constexpr Integer kSystemCav = 1;
constexpr Integer kSystemVav = 2;
constexpr Integer kSystemWaterCooled = 3;
constexpr Integer kSystemExhaustAir = 4;
constexpr Integer kSystemNaturalDraught = 5;

// Compared as Singles, so that the 0.001 the user-day set-up puts in place of no flow counts as
// no design flow, and a flow of exactly 0.01 as no flow.
constexpr Single kNoDesignFlow = 0.001f;
constexpr Single kNoFlow = 0.01f;
// Hours of day part 1 and 2.
constexpr double kDayPartHours[3] = {0.0, 10.0, 14.0};

constexpr int kUnknownSystemText1 = 1315;
constexpr int kUnknownSystemText2 = 1316;
constexpr int kUnknownSystemTitle = 1317;
constexpr int kSupplyTempLabel = 1318;
constexpr int kDayFlowLabel = 1319;
constexpr int kNightFlowLabel = 1320;

// The tables of the class being balanced, resolved once.
struct ClassFlows {
  BalanceWork& w;
  RunTables& rt;
  UserDayPartClassTable& flow;
  BvInput& bv;
  Integer u;
  Integer c;

  Single& Flow(Integer d) { return flow.at(u, d, c); }
  Single& Share(Integer d) { return rt.Lv_ClassFlowFraction.at(d, c); }
  Single& SupplyTemp(Integer d) { return rt.Lv_SupplyAirTemp.at(u, d, c); }
  Single& SecHeat(Integer d) { return rt.Lv_SecHeatTemp.at(u, d, c); }
  Single MinTemp(Integer d) const { return rt.Lv_InDoorTemp_Min.at(u, c, d); }
  Single IntakeTemp(Integer d) const { return rt.Kv_IntakeTemp(u, d, c); }
  Single FanScheduleFactor(Integer d) const { return rt.Lv_FanScheduleFactor.at(d); }
  Single DesignFlow(Integer d) const { return w.PartDesignFlow.at(d); }
  Single Hygiene(Integer d) const { return bv.Bv_HygienFlow.at(u, d); }
  // The hygiene flows as the run kept them at its start.
  Single HygieneKept(Integer d) const { return rt.Lv_FanLevel.at(u, d); }
  bool RoomTooWarmByDay() const { return rt.Lv_ClassIndoorTemp.at(u, 1, c) > rt.Lv_InDoorTemp_Max.at(u, c, 1); }

  Single VentilationShare(Integer d, Single refTemp) {
    return CalcVentilationAirFlow(1, SupplyTemp(d), refTemp, c, d);
  }
  // The night flow that holds the night's heating set point while forced night cooling runs.
  Single NightCoolHoldingFlow() {
    const Single share = SolveAirFlowForClass(2, c, MinTemp(2), false, w.OutdoorTempDP.at(2));
    return CSng(static_cast<double>(share) * DesignFlow(2));
  }
  void SecondaryHeat(Integer d, Single temp) { SecondaryHeatTempForClass(w.ClassOutdoorTemp, c, d, Flow(d), temp); }
  void ScaleForParametricStudy() {
    const AppState& app = appState();
    if (app.ParamStudyActive != 1) return;
    for (Integer d = 1; d <= 2; ++d) Flow(d) = CSng(static_cast<double>(Flow(d)) * app.ParamStudyFlowFactor);
  }
};

void FlowsWithoutSystem(ClassFlows& f) {
  for (Integer d = 1; d <= 2; ++d) {
    f.Share(d) = 0.0f;
    f.Flow(d) = 0.0f;
    f.w.OutdoorTempDP.at(d) = f.rt.Kv_DayPartTemp.at(d, f.c);
  }
}

void ConstantAirVolume(ClassFlows& f) {
  BalanceWork& w = f.w;
  const Single t = w.ClassOutdoorTemp;
  const bool heatsWhenTooCold = f.bv.AktivNattKyla.Lowtempaction != 0;
  f.Flow(1) = GetTwoStepSupplyAirFlow(1, t, true);
  if (ForcedNightCoolActive(t, 1) && !heatsWhenTooCold) {
    f.Flow(2) = f.NightCoolHoldingFlow();
  } else {
    f.Flow(2) = GetTwoStepSupplyAirFlow(2, t, true);
  }
  f.ScaleForParametricStudy();
  for (Integer d = 1; d <= 2; ++d) {
    const bool noFlow = f.FanScheduleFactor(d) == 0.0f || f.DesignFlow(d) == 0.0f;
    f.Share(d) = noFlow ? 0.0f : CSng(static_cast<double>(f.Flow(d)) / f.DesignFlow(d));
  }
  w.Nivo = kBalanceCavShares;
  SupplyAirTempForClass(f.c, w.OutdoorTempDP, w.FanTempRise);
  for (Integer d = 1; d <= 2; ++d) f.rt.Lv_CavClassFlow.at(d, f.c) = f.Flow(d);
  if (f.DesignFlow(1) <= kNoDesignFlow) {
    f.SecHeat(1) = f.MinTemp(1);
  } else {
    f.SecondaryHeat(1, w.OutdoorTempDP.at(1));
  }
  // Under forced night cooling the night flow is found anew, without a parametric study's
  // factor.
  if (ForcedNightCoolActive(t, 1)) {
    if (heatsWhenTooCold) {
      f.Flow(2) = CSng(static_cast<double>(f.Share(2)) * f.DesignFlow(2));
    } else {
      f.Flow(2) = f.NightCoolHoldingFlow();
    }
  }
  if (f.DesignFlow(2) <= kNoDesignFlow) {
    f.SecHeat(2) = f.MinTemp(2);
  } else {
    f.SecondaryHeat(2, w.OutdoorTempDP.at(2));
  }
  w.Nivo = kBalanceCavDone;
}

// The flow of a VAV day part: the hour-weighted mean of the design and the lower flow level
// when the day part did not run at its design flow all the time, else share x design flow.
Single VavFlow(ClassFlows& f, Integer d) {
  const RunTables::FlowLevelHoursTable& hours = f.rt.Lv_FlowLevelHours;
  const Single atDesign = hours.at(d, f.c, 0);
  const Single low = f.rt.LowSupplyAirFlow;
  if (atDesign < kDayPartHours[d] && f.DesignFlow(d) > low) {
    const double mean = static_cast<double>(hours.at(d, f.c, 1)) * low + static_cast<double>(atDesign) * f.DesignFlow(d);
    return CSng(mean * f.FanScheduleFactor(d) / kDayPartHours[d]);
  }
  return CSng(static_cast<double>(f.Share(d)) * f.DesignFlow(d));
}

void VariableAirVolume(ClassFlows& f) {
  BalanceWork& w = f.w;
  // Both day parts are asked with the day's outdoor air.
  f.Share(1) = f.VentilationShare(1, w.OutdoorTempDP.at(1));
  if (static_cast<double>(f.DesignFlow(1)) * f.FanScheduleFactor(1) != 0.0) {
    const double h = static_cast<double>(f.Hygiene(1)) / f.DesignFlow(1);
    if (f.Share(1) < h) f.Share(1) = CSng(h);
  } else {
    f.Share(1) = 0.0f;
  }
  f.Share(2) = f.VentilationShare(2, w.OutdoorTempDP.at(1));
  const double nightDesign = static_cast<double>(f.FanScheduleFactor(2)) * f.DesignFlow(2);
  if (nightDesign != 0.0) {
    const double h = f.Hygiene(2) / nightDesign;
    if (h > f.Share(2)) f.Share(2) = CSng(h);
  } else {
    f.Share(2) = 0.0f;
  }
  if (f.RoomTooWarmByDay()) f.Share(1) = 1.0f;
  for (Integer d = 1; d <= 2; ++d) f.Flow(d) = VavFlow(f, d);
  for (Integer d = 1; d <= 2; ++d) f.SecondaryHeat(d, f.IntakeTemp(d));
}

void WaterCooled(ClassFlows& f) {
  BalanceWork& w = f.w;
  const Integer u = f.u;
  const Single t = w.ClassOutdoorTemp;
  SupplyAirTempForClass(f.c, w.OutdoorTempDP, w.FanTempRise);
  const Single lowestIntake = MinIntakeTempInUse(u);
  for (Integer d = 1; d <= 2; ++d) {
    const Single intake = f.IntakeTemp(d);
    w.OutdoorTempDP.at(d) = lowestIntake > intake ? lowestIntake : intake;
  }
  f.Share(1) = f.VentilationShare(1, w.OutdoorTempDP.at(1));
  if (f.bv.Bv_NightFan.at(u) != 0) {
    const bool outsideNightCooling =
        f.bv.Bv_ForcedNightCool_ON.at(u) > t || f.bv.Bv_ForcedNightCool_OFF.at(u) < w.OutdoorTempDP.at(2);
    f.Share(2) = outsideNightCooling ? f.VentilationShare(2, w.OutdoorTempDP.at(2)) : 1.0f;
  } else {
    f.Share(2) = CSng(Divide(f.HygieneKept(2), f.DesignFlow(2)));
  }
  for (Integer d = 1; d <= 2; ++d) {
    const double h = Divide(f.HygieneKept(d), f.DesignFlow(d));
    if (h > f.Share(d)) f.Share(d) = CSng(h);
  }
  if (f.RoomTooWarmByDay()) f.Share(1) = 1.0f;
  for (Integer d = 1; d <= 2; ++d) f.Flow(d) = CSng(static_cast<double>(f.Share(d)) * f.DesignFlow(d));
  for (Integer d = 1; d <= 2; ++d) f.SecondaryHeat(d, w.OutdoorTempDP.at(d));
  // The water-borne cooling carries the load: the supply air runs at its minimum flow.
  const bool fanSchedule = popt().GS().ExistShema(u, 0, 1, 1) != 0;
  const Single dayLevel = fanSchedule ? f.HygieneKept(1) : f.Hygiene(1);
  const Single nightLevel = fanSchedule ? f.HygieneKept(2) : f.Hygiene(2);
  for (Integer d = 1; d <= 2; ++d) {
    f.Share(d) = 1.0f;
    f.Flow(d) = GetMinFlowForDayPart(d, t, 1, dayLevel, nightLevel);
  }
}

// Supply air of the systems without an air-handling unit is outdoor air, without heat recovery.
void OutdoorAirSupply(ClassFlows& f) {
  BalanceWork& w = f.w;
  f.ScaleForParametricStudy();
  for (Integer d = 1; d <= 2; ++d) f.SupplyTemp(d) = w.OutdoorTempDP.at(d);
  f.SupplyTemp(-1) = f.SupplyTemp(1);
  f.SupplyTemp(-2) = f.SupplyTemp(2);
  for (Integer d = 1; d <= 2; ++d) {
    f.rt.InAirTemp_2.at(f.u, d, f.c) = f.SupplyTemp(d);
    f.SecHeat(d) = f.SupplyTemp(d);
    f.Share(d) = 1.0f;
  }
  for (Integer d = 1; d <= 2; ++d) f.SecondaryHeat(d, w.OutdoorTempDP.at(d));
}

// The fans' data of a system without a unit: all their heat in the air stream (Bv_Details rows
// 3 supply and 4 exhaust).
void FanCellsInAirStream(BvInput& bv, Integer u, Integer row) {
  bv.Bv_Details(u, row, 1) = 100.0f;
  bv.Bv_Details(u, row, 2) = 100.0f;
  bv.Bv_Details(u, row, 3) = 1.0f;
}

void ExhaustAir(ClassFlows& f) {
  const Integer u = f.u;
  if (f.bv.Bv_SpecialInairI.at(u, 1) == 1) {
    const Single warmEnd = f.bv.Bv_SpecialInairV.at(u, 5);
    const Single coldEnd = f.bv.Bv_SpecialInairV.at(u, 4);
    for (Integer d = 1; d <= 2; ++d) {
      const double curve = InterpolateEitherOrder(f.rt.Kv_DayPartTemp.at(d, f.c), warmEnd, coldEnd, f.Hygiene(d),
                                                  f.bv.Bv_MinFlow.at(u, 0));
      f.Flow(d) = CSng(curve * f.FanScheduleFactor(d));
    }
  } else {
    for (Integer d = 1; d <= 2; ++d) f.Flow(d) = f.Hygiene(d);
  }
  OutdoorAirSupply(f);
  FanCellsInAirStream(f.bv, u, 3);
  f.bv.Bv_Verkningsgrad.at(u) = 0.0f;
  f.w.Nivo = kBalanceExhaustDone;
}

void NaturalDraught(ClassFlows& f) {
  const Integer u = f.u;
  for (Integer d = 1; d <= 2; ++d) f.Flow(d) = f.Hygiene(d);
  OutdoorAirSupply(f);
  f.bv.Bv_Verkningsgrad.at(u) = 0.0f;
  FanCellsInAirStream(f.bv, u, 3);
  FanCellsInAirStream(f.bv, u, 4);
  f.w.Nivo = kBalanceNaturalDone;
}

void ShowUnknownSystem() {
  const auto& texts = popt().Language();
  MsgBox(texts.Strings(kUnknownSystemText1) + "\n" + texts.Strings(kUnknownSystemText2), vbOKOnly + vbQuestion,
         texts.Strings(kUnknownSystemTitle));
}

// Down to 0.001 as the stored value reads: 0.35 stays 0.35 and does not fall to 0.349 through
// its binary fraction.
Single RoundedDown(Single x) { return CutDecimals(x, 3); }

void ExportRows(ClassFlows& f) {
  RunTables& rt = f.rt;
  // The labels are the same for every class: looked up once per balance, at its first class.
  if (f.c == balanceTables().Kv_LowestUsedClass.at(0)) {
    const auto& texts = popt().Language();
    rt.ClassCurveCaptions.at(kExportRowSupplyTemp) = texts.Strings(kSupplyTempLabel);
    rt.ClassCurveCaptions.at(kExportRowDayFlow) = texts.Strings(kDayFlowLabel);
    rt.ClassCurveCaptions.at(kExportRowNightFlow) = texts.Strings(kNightFlowLabel);
  }
  rt.ClassCurveTable.at(f.c, kExportRowSupplyTemp) = RoundedDown(f.SupplyTemp(1));
  rt.ClassCurveTable.at(f.c, kExportRowDayFlow) = RoundedDown(f.Flow(1));
  rt.ClassCurveTable.at(f.c, kExportRowNightFlow) = RoundedDown(f.Flow(2));
}

}  // namespace

bool ClassSystemFlows(BalanceWork& w) {
  ClassFlows f{w, runTables(), balanceTables().Lv_SupplyAirFlow, Bv(), w.U, w.FtempI};
  switch (f.bv.Bv_Systemval.at(w.U)) {
    case kSystemNone:
      FlowsWithoutSystem(f);
      break;
    case kSystemCav:
      ConstantAirVolume(f);
      break;
    case kSystemVav:
      VariableAirVolume(f);
      break;
    case kSystemWaterCooled:
      WaterCooled(f);
      break;
    case kSystemExhaustAir:
      ExhaustAir(f);
      break;
    case kSystemNaturalDraught:
      NaturalDraught(f);
      break;
    default:
      ShowUnknownSystem();
      return false;
  }
  for (Integer d = 1; d <= 2; ++d)
    if (f.Flow(d) <= kNoFlow) f.SecHeat(d) = f.MinTemp(d);
  ExportRows(f);
  return true;
}

}  // namespace qn7
