/*
 * Closes a user day's balance once its class loop has filled the shared run tables and w.
 * AfterClassLoop drives the order: means and supply sums first, then the report of unmet heat, the
 * peaks, the diagram drawn from those peaks, the summing of the result sets, and the free gains.
 * User day 1 then has its heat kept, and the tariffs come last. Windows are reached through a
 * shared set of optional links, and a side run calls none of them.
 */
#include "calc/balance_after_loop.h"

#include <algorithm>

#include "calc/balance_setup.h"
#include "calc/class_heat_supply.h"
#include "calc/free_gains.h"
#include "calc/heat_production_diagram.h"
#include "calc/month_means.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "model/economy/tariff_cost.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

constexpr Integer kNoHeatText = 7478;
// Added to the divisor of the supply-air means, so a zero sum over zero hours gives 0 / 1e-10 = 0
// instead of NaN, while 100 hours are in practice unchanged.
constexpr double kNoFlowHours = 1e-10;

// Caps the loops over units at what the per-unit tables are indexed for; with a limit of 25, a
// supply of 30 units is read as 25.
Integer UnitsInUse(const Primärenergi& supply) { return std::min<Integer>(supply.UnitNr, kMaxUnits); }

// An analysis gets a mark in its window instead of a message box, so it is not halted. Otherwise
// the box appears once, until Pl_NoHeatMessageShown is set back to 0.
void ReportUncoveredHeat() {
  RunTables& rt = runTables();
  if (rt.Pl_AnalysisRunning != 0) {
    const auto& window = balanceWindowLinks().AnalysisWindow;
    // The side-run test comes before the call because calling the link opens the window when it is
    // not already open.
    if (FormAccess* analysis = window && !InSideRun() ? window() : nullptr) analysis->SetVisible("VÄRMESAKNAS", true);
    return;
  }
  if (rt.Pl_NoHeatMessageShown == 0) {
    MsgBox(popt().Language().Strings(kNoHeatText), vbOKOnly);
    rt.Pl_NoHeatMessageShown = -1;
  }
}

void ShowHeatProductionDiagram(const BalanceWork& w, const Primärenergi& supply) {
  const RunTables& rt = runTables();
  const BalanceWindowLinks& links = balanceWindowLinks();
  if (InSideRun()) return;
  if (rt.Pl_ShowPrimHeatTemp != kHeatDiagramOff) {
    FormAccess* res = links.ResultWindow ? links.ResultWindow() : nullptr;
    Canvas* picture = links.HeatDiagramPicture ? links.HeatDiagramPicture() : nullptr;
    if (res != nullptr && picture != nullptr)
      DrawHeatProductionDiagram(*res, *picture, supply, rt.Pl_ShowPrimHeatTemp, w.HeatProdPeak, w.LoadRatioPeak);
    return;
  }
  // With the diagram off, its picture box is hidden only once results are aggregated; before that
  // the result window is not even asked for.
  if (rt.ResultsAggregated == 0) return;
  if (FormAccess* res = links.ResultWindow ? links.ResultWindow() : nullptr) res->SetVisible("DrawHP", false);
}

// Call once per user-day close: the class sums are scaled in place, so a second call with a factor
// of 2 would leave them at 4 times their value.
void SumResultSets(Integer U) {
  RunTables& rt = runTables();
  ResultatClass& run = YearResult();
  FysikalClass& solarCells = run.SolCellPart();
  // The total is rebuilt from the day and night parts, added in double, before Sum1 runs.
  solarCells.SetEne(0, static_cast<double>(solarCells.Ene(1)) + solarCells.Ene(2));
  run.Sum1(Pv().Pv_ElTaxa);
  // The hour-weighted sums of the classes scaled to the year's day-part hours.
  for (Integer d = 1; d <= 2; ++d)
    rt.Lv_AirHeatingPower.at(d, kClassMax + 1) *= rt.Kv_ClimateHoursScale.at(d);
  for (Integer d = 1; d <= 2; ++d)
    rt.Lv_AirCoolingPower.at(d, kClassMax + 1) *= rt.Kv_ClimateHoursScale.at(d);
  run.Sum2(Bv().Bv_Systemval.at(U));
  for (Integer m = 1; m <= 12; ++m) {
    ResultatClass& month = MonthResults(U, m);
    month.SetSumEne_Transmission();
    month.SetSumSolar();
  }
  run.SetSumEne_Transmission();
  run.SetSumSolar();
}

void PriceTariffUnits(Primärenergi& supply, Integer U) {
  const Integer n = UnitsInUse(supply);
  for (Integer u = 1; u <= n; ++u) {
    PriceUnitByTariff(supply.Unit(u).Price, u, U);
  }
}

}  // namespace

// The links are created empty at the first call and live as long as the program; the reference is
// writable, which is how entries get installed.
BalanceWindowLinks& balanceWindowLinks() {
  static BalanceWindowLinks links;
  return links;
}

// Both peaks only ever rise from what w already holds, so w must arrive with its starting values.
// Heat is stacked per class before comparing: units giving 10 and 5 in one class and 12 and 0 in
// another make the peak 15, not 12.
void FindHeatProductionPeaks(BalanceWork& w) {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const UnitHeatDetailTable& heat = rt.UnitHeatDetail;
  const Integer n = UnitsInUse(BalanceHeatSupply(w));
  for (Integer c = bt.Kv_LowestUsedClass.at(0); c <= bt.Kv_HighestUsedClass.at(0); ++c) {
    Single S = 0.0f;
    for (Integer u = 1; u <= n; ++u) {
      for (int j = 1; j <= 3; ++j) {
        S += heat.at(1, j, kUnitHeatDelivered, u, c);
        const Single ratio = heat.at(1, j, kUnitHeatLoadRatio, u, c);
        // The ratio is compared entry by entry, never summed, since load ratios of different units
        // do not add up.
        if (ratio > w.LoadRatioPeak) w.LoadRatioPeak = ratio;
      }
    }
    if (w.HeatProdPeak < S) w.HeatProdPeak = S;
  }
}

// Only day part 1 is copied; saved entries of unused classes or of units above the cap keep their
// earlier values.
void KeepUserDayOneHeat(const Primärenergi& supply) {
  RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const Integer n = UnitsInUse(supply);
  KeepHeatSupplyEnergies(supply);
  for (Integer c = bt.Kv_LowestUsedClass.at(0); c <= bt.Kv_HighestUsedClass.at(0); ++c)
    for (Integer u = 1; u <= n; ++u)
      for (int j = 1; j <= 3; ++j)
        rt.Pv_UnitHeatSaved.at(1, j, kUnitHeatDelivered, u, c) = rt.UnitHeatDetail.at(1, j, kUnitHeatDelivered, u, c);
}

void AfterClassLoop(BalanceWork& w) {
  Primärenergi& supply = BalanceHeatSupply(w);
  RunTables& rt = runTables();
  const Integer U = w.U;

  if (climateTables().Kv_HasTempStatistics == 1) FinishMonthMeans();
  for (int k = 0; k <= 2; ++k)
    rt.Lv_SupplyAirWork.at(0, k) =
        static_cast<Single>(rt.Lv_SupplyAirWork.at(0, k) / (static_cast<double>(rt.Lv_SupplyAirWork.at(1, k)) + kNoFlowHours));

  supply.SumEnergy();
  supply.TellLoadBelowPowerWindow();
  // The result window shows the cells' row, deducted from the electricity total, while the
  // project has cells; the flag is the run's, so a project without them shows none after one with.
  if (!InSideRun()) appState().Bl_SolarCellUnit = supply.SolarcellExist() ? 1 : 0;
  // Only the value 1 counts as unmet; any other flag leaves the calculation marked as good.
  supply.OkCalc = w.UnmetFlag != 1;
  if (w.UnmetFlag == 1) ReportUncoveredHeat();

  // Must run before the diagram, which takes both peaks from w.
  FindHeatProductionPeaks(w);
  ShowHeatProductionDiagram(w, supply);
  if (const auto& bbr = runDriverLinks().BBR_Calc; bbr && !InSideRun()) bbr();

  SumResultSets(U);
  // The limits are degC, compared with the highest class's index as it stands.
  const Integer highest = balanceTables().Kv_HighestUsedClass.at(0);
  const BvInput& bv = Bv();
  // One limit below the highest class is enough: with highest 20, limits of 18 and 22 still add
  // the gains. The storing that follows runs either way.
  if (bv.Bv_FreeSolarHeat < highest || bv.Bv_FreePersonalHeat < highest) AddFreeGainsForTempClass();
  StoreFreeGainsInRunResult();

  // Runs on provisional passes too, so each new pass of user day 1 overwrites what the previous
  // one kept.
  if (U == 1) {
    KeepUserDayOneHeat(supply);
    supply.KeepUserDayOneSums();
  }
  // A pass that another follows prices nothing: each unit's tariff and billing figures are worked
  // out afresh from the bought heat its classes hold and user day one's kept figures, which only
  // the last pass of user day one writes; nothing reads them before the next pass prices again.
  if (!rt.Pl_ProvisionalPass) PriceTariffUnits(supply, U);
}

}  // namespace qn7
