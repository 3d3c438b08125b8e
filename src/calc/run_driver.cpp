#include "calc/run_driver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "calc/run_error_advice.h"
#include "calc/activ_cool.h"
#include "calc/balance_preparation.h"
#include "calc/class_hours.h"
#include "calc/class_system_flows.h"
#include "calc/dimensioning_air_flow.h"
#include "calc/envelope_conductances.h"
#include "calc/extra_electricity.h"
#include "calc/free_gains.h"
#include "calc/hot_water_classes.h"
#include "calc/internal_loads.h"
#include "calc/main_flow_calc.h"
#include "calc/moving_factor.h"
#include "calc/power_settings.h"
#include "calc/pre_temperature.h"
#include "calc/result_summing.h"
#include "calc/run_backup.h"
#include "calc/run_closing.h"
#include "calc/run_start_presets.h"
#include "calc/second_user_day.h"
#include "calc/solar_factors.h"
#include "calc/solar_gains.h"
#include "calc/user_day_averaging.h"
#include "calc/ventilation_air_flow.h"
#include "calc/window_airing.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/envelope/external_building_part.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/shema_grupp.h"
#include "model/results/fysikal_class.h"
#include "model/results/multi_result_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/calculation_abandoned.h"
#include "model/run/run_tables.h"
#include "model/run/user_day_shares.h"
#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/progress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kRunErrorText = 2715;
// "The heat source" ... "cannot buy fuel: efficiency times energy content is not above zero".
constexpr int kUnitBuysNoFuelText = 9660;
constexpr int kUnitBuysNoFuelReasonText = 9661;
constexpr int kFlowSelectionMessage = 1194;
constexpr const char* kRunErrorTitle = "Module:GLOBAL-D____M_A_I_N";
constexpr const char* kFlowSelectionTitle = "Modul: Zadivi Dovavude";
constexpr double kErrorHandlerStep = 0.961;
// A run that follows the previous one within this many seconds writes no backup.
constexpr double kBackupPause = 3.0;
// The fan-heat share above which the inner pass runs a second time with the first pass's
// class temperatures.
constexpr double kSecondInnerPassShare = 0.01;
// Place of a fan's motor in the fan data that puts its heat in the air stream ("i kanal"); 1 is
// the heated space, 2 an unheated one, as the ventilation dialogs store them.
constexpr Single kMotorInDuct = 0.0f;

// Marks the inner pass under way as one another pass follows, while it runs.
class ProvisionalPass {
 public:
  ProvisionalPass(bool& mark, bool provisional) : mark_(mark) { mark_ = provisional; }
  ~ProvisionalPass() { mark_ = false; }
  ProvisionalPass(const ProvisionalPass&) = delete;
  ProvisionalPass& operator=(const ProvisionalPass&) = delete;

 private:
  bool& mark_;
};

class RunGuard {
 public:
  explicit RunGuard(bool& active) : active_(active) { active_ = true; }
  ~RunGuard() { active_ = false; }
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  bool& active_;
};

Date Moment() {
  const RunDriverLinks& links = runDriverLinks();
  return links.Now ? links.Now() : Now();
}

bool InteractiveStart() { return popt().NewStart == 0; }

// A side run calculates a project copy away from the windows: its window links stay silent and
// it writes no backup.
bool WindowsLinked() { return !InSideRun(); }

void Step(double value) { runTables().Ps_RunStep = value; }

// Elapsed seconds since the last run ended; -1 when that lies in the future (a clock set back).
double SecondsSinceLastRun(Date now) {
  const Date last = runTables().Ps_LastRunTime;
  if (!(last < now)) return -1.0;
  return static_cast<Single>(DateDiff("s", last, now));
}

// With two zones and no weekday split, zone 2 runs on a copy of zone 1's fan schedule.
void ShareZoneFanSchedule() {
  ShemaGrupp& gs = popt().GS();
  if (gs.ExistShema(1, 0, 1, 1) == 0) return;
  Shema* day1 = gs.LShema(1, 0, 1, 1);
  if (day1 == nullptr) return;
  if (gs.ExistShema(2, 0, 1, 1) != 0) {
    if (Shema* day2 = gs.LShema(2, 0, 1, 1)) day2->CopyOf(*day1);
    return;
  }
  day1->CalcAverFan();
  gs.Tilldela_PShema(2, 0, 1, 1, *day1);
}

// Heat-pump warnings of the last run are cleared, and the horizon the units' collectors use is
// found: 1 the facades', 2 their own.
void PrepareHeatSupplyUnits(Primärenergi* heatSupply) {
  RunTables& rt = runTables();
  rt.Ps_HorizonState = 0;
  if (heatSupply == nullptr) return;
  // A unit the run does not reach in a class (the units before it covered the class's heat) keeps
  // no powers of an earlier run there: the solar cells read the electric units' powers of every
  // class they give electricity in, and a run must read only what it made.
  for (Integer j = 1; j <= std::max(heatSupply->UnitNr, heatSupply->NrOfUnits); ++j)
    if (heatSupply->HasUnit(j)) heatSupply->Unit(j).DayPower.Fill(0.0f);
  const bool collectorHorizonEdited = CollectorHorizonToRead().EditData == 1;
  for (Integer j = 1; j <= heatSupply->NrOfUnits; ++j) {
    if (!heatSupply->HasUnit(j)) continue;
    PrimärEnergiUnits& unit = heatSupply->Unit(j);
    unit.HeatCircHighLimit_Flag = false;
    unit.HeatCircLowLimit_Flag = false;
    unit.BrineLowLimit_Flag = false;
    unit.BrineHighLimit_Flag = false;
    unit.NoLoEff_Flag = false;
    unit.UMinDt_Flag = false;
    if (collectorHorizonEdited) {
      if (unit.UseHorisont == 1) {
        rt.Ps_HorizonState = 1;
      } else if (unit.UseHorisont == 2 && rt.Ps_HorizonState != 1) {
        rt.Ps_HorizonState = 2;
      }
    } else if (unit.UseHorisont > 0) {
      rt.Ps_HorizonState = 2;
    }
  }
}

// A heat source turns what it delivers into fuel bought by dividing by its efficiency times its
// fuel's energy content. With that product at or below zero no bought energy, price or regulation
// figure can be formed: the run names the first such unit that serves a use and stops.
bool HeatSourcesCanBuyFuel(const Primärenergi* heatSupply) {
  if (heatSupply == nullptr) return true;
  for (Integer j = 1; j <= heatSupply->UnitNr; ++j) {
    if (!heatSupply->HasUnit(j)) continue;
    const PrimärEnergiUnits& unit = heatSupply->Unit(j);
    const bool serves = unit.DoRad != 0 || unit.DoVent != 0 || unit.DoWater != 0;
    // Boilers, heat pumps and solar collectors divide by it; other kinds take no heat demand.
    const bool divides = unit.Heater_TypeNr >= 0 && unit.Heater_TypeNr <= 3;
    if (!serves || !divides) continue;
    const double divisor = static_cast<double>(unit.Efficiency) * unit.Energy;
    if (divisor > 0.0) continue;
    const Language& texts = popt().Language();
    MsgBox(texts.Strings(kUnitBuysNoFuelText) + " " + CStr(static_cast<Long>(j)) + " (" + ShownUnitName(unit) + ") " +
               texts.Strings(kUnitBuysNoFuelReasonText) + " " + CStr(unit.Efficiency) + " x " + CStr(unit.Energy),
           vbOKOnly + vbExclamation, kRunErrorTitle);
    return false;
  }
  return true;
}

// No figure of the previous run stays beside a run that formed none.
void ZeroBoughtEnergyFigures() {
  ResultatClass& r = YearResult();
  for (FysikalClass* part : {&r.PrimEnergy_Radiator(), &r.PrimEnergy_Ventilation(), &r.PrimEnergy_Hotwater(),
                             &r.PrimEnergy_Total(), &r.PrimEnergy_SolarCollector(), &r.BBR()}) {
    for (int p = 0; p <= 2; ++p) {
      part->SetEne(p, 0.0);
      part->SetEff(p, 0.0);
      part->SetMaxEff(p, 0.0);
    }
  }
}

// The run's horizon progress window as a side run has it: the controls the calculation sets,
// shown nowhere.
class UnseenHorizonProgress {
 public:
  UnseenHorizonProgress() : form_(kShowShadinCalculationForm), window_(form_, bar_) {
    form_.Add("NameLabel", "Label");
    form_.Add("Actvate", "Frame");
    form_.Add("ActV", "Label");
    form_.Add("Manual", "CheckBox");
    form_.Add("ManualMode", "Frame");
  }
  HorizonWindow& Window() { return window_; }

 private:
  MapFormAccess form_;
  NullProgress bar_;
  HorizonWindow window_;
};

// The horizon's shading factors follow the latitude the climate's sun stood at. A side run works them out on
// a window of its own that nobody sees, so that its copy is calculated as the open project is.
// The horizon is taken for writing only when it is drawn again, so that a project copy keeps
// sharing it with the project it was copied from.
void UpdateHorizon(const ShadingFactor& seen, ShadingFactor& (*writable)(), const char* label) {
  const Single latitude = SunPlaceOfTheClimate().latitude;
  if (seen.EditData != 1 || std::fabs(seen.LattitudeDeg - latitude) <= 0.001f) return;
  ShadingFactor& horizon = writable();
  if (!WindowsLinked()) {
    UnseenHorizonProgress unseen;
    horizon.LattitudeDeg = latitude;
    horizon.Draw(unseen.Window(), 0);
    horizon.Actual = 1;
    return;
  }
  RunDriverLinks& links = runDriverLinks();
  HorizonWindow* window = links.ShowShadingProgress ? links.ShowShadingProgress(label) : nullptr;
  if (window == nullptr) return;
  horizon.LattitudeDeg = latitude;
  horizon.Draw(*window, 0);
  horizon.Actual = 1;
  if (links.UnloadShadingProgress) links.UnloadShadingProgress();
}

void ClearMeanFlows(int userDay) {
  RunTables& rt = runTables();
  for (int p = 0; p <= 2; ++p) {
    for (int kind = 0; kind <= 5; ++kind) rt.Bv_MeanFlow(userDay, p, kind) = rt.Bv_MeanFlowHours(userDay, p, kind) = 0.0f;
  }
}

// The previous run's curves, kept before the user day's tables are worked out again.
void KeepMemoryCurves(Integer u) {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const AppState& app = appState();
  for (int p = 1; p <= 2; ++p) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      if (app.Pl_MemBalance != 0) {
        rt.Lv_BalansTempMemory.at(u, p, c) = bt.Lv_BalansTemp.at(u, p, c);
        rt.Lv_ClassBalanceLoadMemory.at(u, p, c) = bt.Lv_ClassBalanceLoad.at(u, p, c);
      }
      if (app.Pl_MemRoomTemp != 0) rt.Lv_ClassIndoorTempMemory.at(u, p, c) = rt.Lv_ClassIndoorTemp.at(u, p, c);
      if (app.Pl_MemOutdoorTemp != 0) {
        rt.Kv_FikPartOfYearMemory.at(u, p, c) = rt.Kv_FikPartOfYear.at(p, c);
        rt.Lv_PowerSetMemory.at(u, p, c) = bt.Lv_PowerSet.at(u, 0, p, c);
      }
    }
  }
}

// Positions 1..224 of the trace and columns 1..25 of the curves, every class. The class runs
// fastest in both tables, so each is one stretch from its start.
void ClearClassTraces() {
  RunTables& rt = runTables();
  std::fill(rt.CalcTrace.data(), &rt.CalcTrace(kClassMax, 224) + 1, Byte{0});
  std::fill(rt.ClassCurveTable.data(), &rt.ClassCurveTable(kClassMax, 25) + 1, 0.0f);
}

// The classes below which 80 % and 20 % of the hours lie, and the hours of each class as the
// user day counts them (the operating periods' class weights when those are in use).
void LimitClassesAndUserDayHours() {
  RunTables& rt = runTables();
  rt.Kv_Class80Percent.Fill(-999);
  rt.Kv_Class20Percent.Fill(-999);
  const bool periods = PeriodMode() == 1;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int p = 1; p <= 2; ++p) {
      const Single share = rt.Kv_FikPartOfYear.at(p, c);
      if (rt.Kv_Class80Percent.at(p) == -999 && share > 80.0f) rt.Kv_Class80Percent.at(p) = static_cast<Integer>(c);
      if (rt.Kv_Class20Percent.at(p) == -999 && share > 20.0f) rt.Kv_Class20Percent.at(p) = static_cast<Integer>(c);
      Single hours = rt.Kv_EffectiveHours.at(p, c);
      if (periods) hours *= rt.Pv_ClassMonthWeight.at(p, 0, c);
      rt.Kv_UserDayHours.at(p, c) = hours;
    }
    const Single both = rt.Kv_FikPartOfYear.at(1, c) + rt.Kv_FikPartOfYear.at(2, c);
    if (rt.Kv_Class80Percent.at(0) == -999 && both > 160.0f) rt.Kv_Class80Percent.at(0) = static_cast<Integer>(c);
    if (rt.Kv_Class20Percent.at(0) == -999 && both > 40.0f) rt.Kv_Class20Percent.at(0) = static_cast<Integer>(c);
    rt.Kv_UserDayHours.at(0, c) = rt.Kv_UserDayHours.at(1, c) + rt.Kv_UserDayHours.at(2, c);
  }
}

Single DesignPointFlow(Integer u, Single refTemp, Integer c, Integer dayPart) {
  return CalcVentilationAirFlow(0, Bv().Bv_SupplyAirTemp_low.at(u), refTemp, c, dayPart);
}

// The flow limits and the dimensioning flow the system choice and the user's selection give
// before the inner passes fix them.
void PresetFlowLimits(Integer u) {
  BvInput& bv = Bv();
  BlInput& bl = Bl();
  const RunTables& rt = runTables();
  const Integer choice = bv.Bv_Systemval.at(u);
  const Single fanLevel = std::max(rt.Lv_FanLevel.at(u, 1), rt.Lv_FanLevel.at(u, 2));
  const bool outdoorControlled = bv.Bv_SpecialInairI.at(u, 2) == 1;
  if (choice == 3) {
    bv.Bv_SupplyAirFlow_Max.at(u) = fanLevel;
    if (outdoorControlled) {
      bv.Bv_SupplyAirFlow_Max.at(u) = std::max(bv.Bv_MinFlow.at(u, 0), bv.Bv_SupplyAirFlow_Max.at(u));
    } else {
      bv.Bv_FreqContr.at(u) = 0;
    }
  }
  if (choice >= 3 && choice <= 5) {
    bl.Bl_UserFlowSel.at(u) = 1;
    bv.Bv_SupplyAirFlow_Dim.at(u) = outdoorControlled ? bv.Bv_SupplyAirFlow_Max.at(u) : fanLevel;
    return;
  }
  Single& dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  switch (bl.Bl_UserFlowSel.at(u)) {
    case -1:
      dim = bv.Bv_DesignFlow.at(u);
      break;
    case 0:
      dim = std::min(bv.Bv_DesignFlow.at(u), bv.Bv_SupplyAirFlow_Max.at(u));
      break;
    case 1:
      dim = bv.Bv_SupplyAirFlow_Max.at(u);
      break;
    default:
      MsgBox(popt().Language().Strings(kFlowSelectionMessage), vbOKOnly + vbQuestion, kFlowSelectionTitle);
      break;
  }
}

// Everything a user day's outer pass prepares before its inner passes.
void PrepareUserDay(Integer u, bool solarGains) {
  RunTables& rt = runTables();
  BvInput& bv = Bv();

  KeepMemoryCurves(u);
  ClearClassTraces();
  PresetClassTables();
  rt.Lv_IndoorTempGuess.at(0) = rt.Lv_InDoorTemp_Min.at(u, 0, 1);
  rt.Lv_IndoorTempGuess.at(1) = rt.Lv_InDoorTemp_Min.at(u, 0, 2);
  const ExternalBuildingPart& controlled = ControlledArea();
  rt.Lv_EnvelopeUA.at(7) = controlled.Uval(6) * controlled.Area(6);
  bv.Bv_FlowSort.at(5) = 1;

  Step(1);
  SumEnvelopeArea();
  Step(2);
  LoadEnvelopeConductances();
  Step(3);
  CalcMovingFactor();
  Step(4);
  PrepareClassHours();
  ClearRunAccumulators();
  LimitClassesAndUserDayHours();
  SplitBaseArea();
  SetClassHeatRecoveryEfficiency();
  if (Pv().Pv_HvacViewVersion > 2010) hotWater().PreSet();

  const Integer topClass = CInt(2.0 * rt.Kv_HighestUsedTemp.at(0));
  // In l/s per m2 of floor, the scale every reader and the climate windows keep.
  bv.Bv_DesignFlow.at(u) = DesignPointFlow(u, rt.Kv_HighestTemp.at(0), topClass, 1);
  PresetFlowLimits(u);

  Step(5);
  // A class's own solar heat is this user day's solar gains' alone.
  rt.Lv_ClassSolar.valid[u - 1] = false;
  if (solarGains) CalcSolarGains();
  Step(5.5);
  CalcInternalLoads();
  Step(5.7);
  ShiftLoadsBetweenDayParts();
  CalcHotWaterClassPowers();
  Step(6);
  ResetClassTables();
  Step(7);
  Dd_PowerSet();
  Step(8);
  rt.Bv_SolarLoadOn = solarGains;
  DistributeFreeGains();
}

// The system step takes the persons' latent share off the total and persons' gains in place;
// without putting them back a second inner pass would take it off twice.
void KeepGainsBeforeSystem(Integer u) {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  for (int dp = 1; dp <= 2; ++dp) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      rt.Lv_PowerSetBeforeSystem.at(0, dp, c) = bt.Lv_PowerSet.at(u, 0, dp, c);
      rt.Lv_PowerSetBeforeSystem.at(1, dp, c) = bt.Lv_PowerSet.at(u, 2, dp, c);
    }
  }
}

void RestoreGainsBeforeSystem(Integer u) {
  const RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  for (int dp = 1; dp <= 2; ++dp) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      bt.Lv_PowerSet.at(u, 0, dp, c) = rt.Lv_PowerSetBeforeSystem.at(0, dp, c);
      bt.Lv_PowerSet.at(u, 2, dp, c) = rt.Lv_PowerSetBeforeSystem.at(1, dp, c);
    }
  }
}

std::vector<PrimärEnergiUnits::RecordedPeaks> UnitPeaksOf(const Primärenergi* supply) {
  std::vector<PrimärEnergiUnits::RecordedPeaks> peaks;
  if (supply == nullptr) return peaks;
  for (Integer u = 1; u <= supply->UnitNr; ++u)
    peaks.push_back(supply->HasUnit(u) ? supply->Unit(u).Peaks() : PrimärEnergiUnits::RecordedPeaks{});
  return peaks;
}

void RestoreUnitPeaks(Primärenergi* supply, const std::vector<PrimärEnergiUnits::RecordedPeaks>& peaks) {
  if (supply == nullptr) return;
  for (Integer u = 1; u <= supply->UnitNr && static_cast<std::size_t>(u) <= peaks.size(); ++u)
    if (supply->HasUnit(u)) supply->Unit(u).RestorePeaks(peaks[static_cast<std::size_t>(u - 1)]);
}

// One or two inner passes: the second, with the first pass's class temperatures, when the
// fans heat the supply air noticeably.
void InnerPasses(Integer u, Primärenergi* heatSupply) {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  BvInput& bv = Bv();
  const bool secondPass = std::fabs(rt.Bv_FanHeatShare) > kSecondInnerPassShare;
  if (secondPass) KeepGainsBeforeSystem(u);
  rt.Pl_RepeatPass = false;
  for (bool first = true;; first = false) {
    if (!first) {
      rt.Pl_RepeatPass = true;
      CarryOverClassTemps();
      RestoreGainsBeforeSystem(u);
    }
    Step(10);
    DesignPointFlow(u, rt.Kv_HighestTemp.at(0), bt.Kv_HighestUsedClass.at(0), 1);
    Step(5.6);
    PreTemp();
    Step(11);
    const Single dayFlow = DesignPointFlow(u, rt.Kv_HighestTemp.at(1), bt.Kv_HighestUsedClass.at(1), 1);
    Step(11.1);
    const Single nightFlow = DesignPointFlow(u, rt.Kv_HighestTemp.at(2), bt.Kv_HighestUsedClass.at(2), 2);
    Step(11.2);
    bv.Bv_DesignFlow.at(u) = dayFlow > nightFlow ? dayFlow : nightFlow;
    Step(8);
    SetDimensioningAirFlow(bv.Bv_DesignFlow.at(u));
    Step(9);
    ActivCool();
    Step(0.950531);
    DistributeExtraElectricity();
    {
      const ProvisionalPass provisional(rt.Pl_ProvisionalPass, first && secondPass);
      // The units' peaks are those of the classes the run books: the pass the next one
      // replaces leaves them as they were.
      std::vector<PrimärEnergiUnits::RecordedPeaks> peaks;
      if (first && secondPass) peaks = UnitPeaksOf(heatSupply);
      Df_MainFlowCalc(heatSupply);
      if (first && secondPass) RestoreUnitPeaks(heatSupply, peaks);
    }
    Step(0.950532);
    if (!first || !secondPass) return;
  }
}

bool RepeatOuterPass(Integer u) {
  const BvInput& bv = Bv();
  if (runTables().Ps_SecondOuterPass) return false;
  const bool noHeatAfterRecovery = bv.Bv_VerkningsgradVariUse.at(u, 4) == 1.0f;
  const bool ownIntakeTemp = bv.Bv_Systemval.at(u) == 3 && bv.Bv_DiffrentInAirTemp.at(0, u);
  return noHeatAfterRecovery || ownIntakeTemp;
}

// Returns false when an unattended run already failed: the run then ends with an empty result.
bool CalculateUserDays(bool solarGains, Primärenergi* heatSupply) {
  RunTables& rt = runTables();
  for (Integer u = rt.Ps_FirstUserDay; u <= rt.Ps_LastUserDay; ++u) {
    rt.USERDAY_I = u;
    rt.Ps_SecondOuterPass = false;
    rt.Lv_CoolNeed = 0.0f;
    rt.Lv_CoolNeedMax = 0.0f;
    for (;;) {
      ClearMeanFlows(u);
      ClearMeanFlows(0);
      MultiResult().SetFact(u);
      if (appState().RunMode == -99) {
        ZeroSummedResult();
        SetMainWindowPointer(kPointerDefault);
        return false;
      }
      rt.Bv_FanHeatShare = FanHeatShare(u);
      PrepareUserDay(u, solarGains);
      InnerPasses(u, heatSupply);
      if (WindowAiringApplies(u)) WindowAiring();
      AddMonthsToSummary();
      if (!RepeatOuterPass(u)) break;
      rt.Ps_SecondOuterPass = true;
    }
    Step(0.950533);
    AverageUserDay();
  }
  return true;
}

// Two user days without a weekday split of the ventilation (two zones, or the hot water's split
// alone) run the second on the first one's ventilation and indoor temperatures. Taken over before
// anything of the run reads them: the class limits are made from them at once, so a later copy
// gave the first run after a change the second user day's own limits and every rerun the copy's.
void TakeOverFirstUserDayVentilation() {
  const BlInput& bl = Bl();
  if (bl.HVACDAY != 0 || (bl.Bl_HotWaterWeekSplit != 1 && bl.Bl_TwoZone != 1)) return;
  CopyVentilationSettingsInto(2, 1);
  CopyVentilationSettings(1, 2);
}

// The start of the run from the first step that reports its errors itself.
void StartRun(Primärenergi* heatSupply) {
  RunTables& rt = runTables();
  const BlInput& bl = Bl();

  if (bl.Bl_TwoZone == 1 && bl.HVACDAY == 0) ShareZoneFanSchedule();
  if (PeriodMode() == 0) {
    for (int m = 1; m <= 12; ++m) {
      rt.MonthFactors.at(1, m) = 1.0f;
      rt.MonthFactors.at(2, m) = 1.0f;
    }
  }
  LvInput& lv = Lv();
  if (lv.Lv_MaxStoreEffekt < 1.0f) lv.Lv_MaxStoreEffekt = 1.0f;
  rt.Lv_StorageFactor = SizeDependentFactor(0.72f, 0.7f, 0.67f);
  rt.Lv_StorageFactorRest = 1.0f - rt.Lv_StorageFactor;

  PrepareHeatSupplyUnits(heatSupply);
  UpdateHorizon(BuildingHorizonToRead(), &BuildingHorizon,
                CaptionByLanguage("Beräkning av horisontskuggning", "Calculation of the horizon shading").c_str());
  if (rt.Ps_HorizonState == 2)
    UpdateHorizon(CollectorHorizonToRead(), &CollectorHorizon,
                  CaptionByLanguage("Beräkning av horisontskuggning för solfångare",
                                    "Calculation of the horizon shading of the solar collectors")
                      .c_str());

  BalanceTables& bt = balanceTables();
  for (int p = 1; p <= 2; ++p) bt.Lv_SupplyAirFlow.at(rt.USERDAY_I, p, -19) = 100.0f;

  if (bl.HVACDAY == 1 && bl.Bl_TwoZone == 0) CopyUnscheduledLoads();
  // Every split into two user days is calculated as two days, the hot-water split alone too:
  // its holiday then runs with the weekday's ventilation.
  rt.Ps_FirstUserDay = 1;
  rt.Ps_LastUserDay = rt.Bl_TwoUserDays ? 2 : 1;
  // The user days of this run alone: what SetNew leaves of the parts the combination adds into
  // would carry the last run's user days into this one's figures, and so would the parts of the
  // year result that only the run's end fills, added into it after each user day.
  // The close of a run of two user days gives the year result the combination's names, its own
  // marked with "*"; marked again by this run's combination they would grow by one "*" a run.
  YearResult().TakeBackMarksOf(MultiResult().Res());
  MultiResult().Res().SetNew();
  MultiResult().Res().ClearCombinedParts();
  if (rt.Bl_TwoUserDays) YearResult().ClearCombinedParts();
  for (int u = 0; u <= 2; ++u) ClearMeanFlows(u);
}

// A failed run keeps what it left in the tables, is never counted as passed and does not
// restart the refresh timer.
void EndFailedRun() {
  RunTables& rt = runTables();
  rt.Ps_RunErrorMet = true;
  rt.Ps_StatusText.clear();
  rt.Ps_RunStep = kErrorHandlerStep;
  if (const auto& report = runClosingLinks().ReportRunEnded; report && WindowsLinked()) report();
  if (InteractiveStart()) SetMainWindowPointer(kPointerDefault);
}

void ShowRunError(double step, const std::string& description, bool advise) {
  RunDriverLinks& links = runDriverLinks();
  EndFailedRun();
  const std::string stepText = step == 0.0 ? std::string() : CStr(step);
  if (FirstRunErrorMessage())
    MsgBox(popt().Language().Strings(kRunErrorText) + " : " + description + "\n" + "  Step = " + stepText +
               (advise ? RunErrorAdvice() : std::string()),
           vbOKOnly + vbExclamation, kRunErrorTitle);
  if (links.BBR_Calc && WindowsLinked()) links.BBR_Calc();
}

void RunDriver(bool solarGains, Primärenergi* heatSupply, Integer endingMode) {
  RunTables& rt = runTables();
  RunDriverLinks& links = runDriverLinks();
  const BlInput& bl = Bl();
  BvInput& bv = Bv();

  if (InteractiveStart()) SetMainWindowPointer(kPointerHourglass);
  rt.Ps_ErrorShown = 0;
  rt.Ps_RunErrorMet = false;
  rt.Ps_StatusText.clear();
  rt.Ps_RunStep = 0.0;
  if (links.SetCalcTimer && WindowsLinked()) links.SetCalcTimer(false);
  if (rt.Ps_RunCount == 32767) throw RuntimeError(Err::Overflow, "D____M_A_I_N");
  ++rt.Ps_RunCount;
  if (links.ShowRunCount && WindowsLinked()) links.ShowRunCount(rt.Ps_RunCount);

  // The backup first: a save gives the second zone the hygiene fan powers a reopened file gives
  // it, and after the first zone's were taken over that put the zone's own back for this run
  // (the first run after making a project two-zone ran, and saved, what no rerun had).
  if (WindowsLinked() && SecondsSinceLastRun(Moment()) >= kBackupPause) BackupRun();
  TakeOverFirstUserDayVentilation();
  // Equal inputs give equal results: the limits come from the inputs at every run; the pause
  // only decides whether the inputs are worth a backup.
  ResetClassTempLimits();
  // What an earlier run worked out for its user days may rest on inputs edited since.
  userDayShares().Forget();

  hotWater().Menu = 0;
  CalcSeasonFactors();
  popt().GS().CheckShema_All();
  rt.Ps_FanScheduleMsgCount = 0;
  rt.Bl_TwoUserDays = bl.Bl_HotWaterWeekSplit == 1 || bl.HVACDAY == 1 || bl.Bl_TwoZone == 1;
  ClearSecondUserDayClassPowers();
  // Nor the months of a second user day the run before calculated (its last user day is still
  // recorded): they start as a new table's.
  if (!rt.Bl_TwoUserDays && rt.Ps_LastUserDay == 2) MonthResultsTable().Drop(2);
  MonthResultsTable().StartRun();
  // A user day this run does not calculate must not show the powers of an earlier run, nor a
  // class this run's climate does not reach the export values of an earlier one.
  runHeatGenPower().Clear();
  rt.ClearHeatUnitClasses();
  // Written by a heat pump for the classes its outdoor range reaches; the status view shows them.
  rt.ClassBrineTemp.Fill(0.0f);
  rt.ClassHeatCircTemp.Fill(0.0f);
  // The variable list's columns beyond 25 that the balance records: no user day clears them.
  std::fill(&rt.ClassCurveTable(kClassMin, kExportRowSupplyTemp), &rt.ClassCurveTable(kClassMax, kExportRowNightFlow) + 1, 0.0f);
  const Single shade = Lv().Lv_InternalShade;
  for (int d = 0; d <= 5; ++d) rt.Pv_SolarShadeWeight.at(d) = shade;
  SetSolarFactorsForLatitude();
  for (int u = 1; u <= 2; ++u) {
    for (int p = 1; p <= 2; ++p) rt.Lv_FanLevel.at(u, p) = bv.Bv_HygienFlow.at(u, p);
  }

  try {
    if (!HeatSourcesCanBuyFuel(heatSupply)) {
      ZeroSummedResult();
      ZeroBoughtEnergyFigures();
      EndFailedRun();
      return;
    }
    StartRun(heatSupply);
    const bool calculated = CalculateUserDays(solarGains, heatSupply);
    if (calculated) {
      rt.USERDAY_I = 1;
      CloseRun(endingMode, heatSupply);
    }
    rt.USERDAY_I = 1;
    rt.Ps_LastRunTime = Moment();
    // The refresh stores the run summary as a bar; a short ending leaves the summary of the run
    // before, so its refresh would show that run's bar beside this run's figures. The full run
    // its caller ends with starts the refresh.
    if (endingMode != 1 && links.SetCalcTimer && WindowsLinked()) links.SetCalcTimer(true);
    if (links.SolarCellsRunAll) links.SolarCellsRunAll();
    Step(0.96);
  } catch (const RuntimeError& e) {
    ShowRunError(rt.Ps_RunStep, e.Description(), IsFigureError(e.Number()));
  } catch (const CalculationAbandoned&) {
    // The user gave the calculation up in a step's own error box: nothing more to say.
    EndFailedRun();
  } catch (const std::exception& e) {
    ShowRunError(rt.Ps_RunStep, e.what(), false);
  }
}

}  // namespace

RunDriverHook& runDriverHook() {
  static RunDriverHook hook;
  return hook;
}

RunDriverLinks& runDriverLinks() {
  static RunDriverLinks links;
  return links;
}

Single FanHeatShare(Integer userDay) {
  const BvInput& bv = Bv();
  const auto inDuct = [&](int fanRow) { return bv.Bv_Details(userDay, fanRow, 4) == kMotorInDuct; };
  const auto heat = [&](int fanRow) { return (1.0f - bv.Bv_Details(userDay, fanRow, 2) / 100.0f) / 2.0f; };
  constexpr int kSupplyFan = 3;
  constexpr int kExhaustFan = 4;
  const Integer choice = bv.Bv_Systemval.at(userDay);
  if (choice >= 1 && choice <= 3) {
    Single share = 0.0f;
    if (inDuct(kSupplyFan)) share += heat(kSupplyFan);
    if (inDuct(kExhaustFan)) share += heat(kExhaustFan);
    return share;
  }
  // An exhaust-air system's only fan sits after the rooms: its heat leaves with the exhaust air
  // (the exhaust path carries it) and warms no room.
  return 0.0f;
}

void D____M_A_I_N(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                  Integer aggregate, Integer last) {
  if (const RunDriverHook& hook = runDriverHook()) {
    hook(first, second, show, heatSupply, aggregate, last);
    return;
  }
  bool& active = runTables().Ps_RunActive;
  if (active) return;
  RunGuard guard(active);
  RunDriver(show, heatSupply, last);
}

}  // namespace qn7
