#include "calc/run_closing.h"

#include "calc/balance_rows.h"
#include "calc/case_months.h"
#include "calc/result_summing.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "model/input/bv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "settings/main_window_services.h"

namespace qn7 {

namespace {

// Quantities 1..13 of the run summary, in quantity order.
constexpr ResultPart kMainParts[] = {
    ResultPart::TotalHeat,  ResultPart::CoolTotal,    ResultPart::ElTotal,     ResultPart::AuxPart,
    ResultPart::LightPart,  ResultPart::ExtraEl,      ResultPart::PersonPart,  ResultPart::SolarPart,
    ResultPart::CoolDistrict, ResultPart::SolCellPart, ResultPart::HeatRad,    ResultPart::HeatBatt,
    ResultPart::HotWater};
constexpr int kLastMainQuantity = 13;
// The reference a first run fills in stops before the solar cells.
constexpr int kLastFirstReferenceQuantity = 9;
// Quantities 16..20: primary energy.
constexpr ResultPart kPrimaryParts[] = {ResultPart::PrimEnergy_Radiator, ResultPart::PrimEnergy_Ventilation,
                                        ResultPart::PrimEnergy_Hotwater, ResultPart::PrimEnergy_Total,
                                        ResultPart::PrimEnergy_SolarCollector};
constexpr int kFirstPrimaryQuantity = 16;
constexpr int kRegulationQuantity = 21;

// Columns of the summary: current and reference marks, then current and reference of the total
// maximum power and of the total energy.
constexpr int kCurrent = 0;
constexpr int kReference = 1;
constexpr int kPower = 2;
constexpr int kReferencePower = 3;
constexpr int kEnergy = 4;
constexpr int kReferenceEnergy = 5;

void SumYearAndBalances() {
  SumYearComponentResults();
  CloseYearEnergyBalance();
  CloseMonthlyEnergyBalances();
  BuildSignedBalanceTables();
  SumTransmissionDirections();
}

// The closing changed the group totals of every user day's months, and the heat lost and gained
// by ventilation and leakage that the totals of those are made of.
void SumTransmissionGroupsOfTheRun() {
  SumTransmissionGroupsAndFacades(YearResult());
  YearResult().SumVentAndLeakageTotals();
  for (Integer u = 1; u <= LastWeekUserDay(); ++u)
    for (int m = 0; m <= 12; ++m) {
      SumTransmissionGroupsAndFacades(MonthResults(u, m));
      MonthResults(u, m).SumVentAndLeakageTotals();
    }
}

void TakeAsReference(FixedArray2<Single, 0, 40, 0, 5>& s, int lastQuantity) {
  s(0, kReference) = s(0, kCurrent);
  s(1, kReference) = s(1, kCurrent);
  for (int q = 1; q <= lastQuantity; ++q) {
    s(q, kReferencePower) = s(q, kPower);
    s(q, kReferenceEnergy) = s(q, kEnergy);
  }
}

void StoreQuantity(FixedArray2<Single, 0, 40, 0, 5>& s, int q, FysikalClass& part) {
  s(q, kPower) = part.MaxEff(0);
  s(q, kEnergy) = part.Ene(0);
}

void FullEnding(Primärenergi* heatSupply) {
  RunTables& rt = runTables();
  ResultatClass& sum = YearResult();
  auto& s = rt.Ps_RunSummary;

  rt.Ps_RunStep = 0.95057;
  SumYearAndBalances();
  rt.Ps_RunStep = 0.95058;
  SumTransmissionGroupsOfTheRun();

  if (rt.Ps_KeepPreviousRun) TakeAsReference(s, kLastMainQuantity);
  s(0, kCurrent) = 1.0f;
  s(1, kCurrent) = Bv().Bv_CoolFactor.at(1);
  for (int q = 1; q <= kLastMainQuantity; ++q) StoreQuantity(s, q, sum.Part(kMainParts[q - 1]));

  // What the waste water carries away: the share of the hot water's heat that stays out of the
  // building.
  const Single lost = 1.0f - hotWater().HeatBalance / 100.0f;
  for (int k = 0; k <= 2; ++k) sum.HeatWaterWaist().SetEne(k, sum.HotWater().Ene(k) * lost);

  if (heatSupply) heatSupply->set_Combined();
  if (const auto& regulation = runClosingLinks().RegulationCalc) regulation();
  StoreRegulationResult(heatSupply);
  rt.Ps_RunStep = 0.95059;

  for (int i = 0; i < 5; ++i) StoreQuantity(s, kFirstPrimaryQuantity + i, sum.Part(kPrimaryParts[i]));
  s(kRegulationQuantity, kPower) = 0.0f;
  s(kRegulationQuantity, kEnergy) = sum.BBR().Ene(0);

  if (s(0, kReference) == 0.0f) TakeAsReference(s, kLastFirstReferenceQuantity);

  rt.Ps_RunStep = 0.9506;
  SetMainWindowPointer(kPointerDefault);
  // A side run touches no window (common/program_context.h).
  if (const auto& report = runClosingLinks().ReportRunEnded; report && !InSideRun()) report();
  if (!rt.Pl_AutoAnalysis && !InSideRun()) {
    if (const auto& airFlow = runClosingLinks().ReloadAirFlowWindow) airFlow();
  }

  for (int m = 0; m <= 12; ++m) {
    for (int u = 1; u <= 2; ++u) {
      FysikalClass& hw = MonthResults(u, m).HotWater();
      hw.SetEne(0, hw.Ene(1) + hw.Ene(2));
    }
  }
}

}  // namespace

RunClosingLinks& runClosingLinks() {
  static RunClosingLinks links;
  return links;
}

void CloseRun(Integer endingMode, Primärenergi* heatSupply) {
  RunTables& rt = runTables();
  rt.USERDAY_I = 1;
  ResultatClass& sum = YearResult();
  if (rt.Bl_TwoUserDays) sum.SET_ALL(MultiResult().Res());
  sum.SumEne();
  StoreCaseEnergies();
  KeepCaseMonths();
  rt.Ps_RunStep = 0.95056;

  if (endingMode == 1) {
    SumYearAndBalances();
    SumTransmissionGroupsOfTheRun();
    return;
  }
  if (appState().AutoCalcActive == 1) {
    // The automatic calculation logs the status: a run that showed an error box is not passed.
    if (!RunMetAnError(rt)) rt.Ps_StatusText = "Passed";
    SetMainWindowPointer(kPointerDefault);
    return;
  }
  FullEnding(heatSupply);
}

}  // namespace qn7
