#include "calc/envelope_conductances.h"

#include <cmath>

#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "model/envelope/um_class.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The loss factor of a class with no usable conductance: effectively no loss, never a division
// by zero for the reciprocal.
constexpr Single kNoLossFactor = 1e-15f;
constexpr Single kNoLossRecip = 1e15f;

void SetDayPartLoss(BalanceTables& balance, int dayPartIndex, int c, double conductance, Single floorArea) {
  const Single factor = CSng(Divide(conductance, floorArea));
  if (factor != 0.0f) {
    balance.Lv_ClassLossFactor.at(dayPartIndex, c) = factor;
    balance.Lv_ClassLossRecip.at(dayPartIndex, c) = CSng(1.0 / static_cast<double>(factor));
  } else {
    balance.Lv_ClassLossFactor.at(dayPartIndex, c) = kNoLossFactor;
    balance.Lv_ClassLossRecip.at(dayPartIndex, c) = kNoLossRecip;
  }
}

}  // namespace

void SumEnvelopeArea() {
  BvInput& bv = Bv();
  Single walls = 0.0f;
  for (int i = 0; i <= 3; ++i) walls += bv.Bv_Wall.at(i, 0);
  bv.Bv_TotalOmgivningsyta = bv.Bv_Roof.at(0) + walls;
  // Both faces of the floor of each whole storey above ground (element 3, the floor area of one
  // storey being element 0) store heat; a part of a storey counts for nothing. Multiplied rather
  // than counted up, so that a damaged storey count cannot stall the run.
  const double storeys = std::floor(static_cast<double>(bv.Bv_Floor.at(3)));
  double storage = walls;
  if (storeys >= 1.0) storage += storeys * 2.0 * bv.Bv_Floor.at(0);
  runTables().Bv_StorageArea = CSng(storage);
}

void LoadEnvelopeConductances() {
  RunTables& run = runTables();
  auto& ua = run.Lv_EnvelopeUA;
  const bool unset = ua.at(6) == -1.0f;
  UmClass& um = Um();
  const Integer bridges = um.IntegratedCalc(0);
  if (bridges != 1 && unset) {
    // No envelope has been worked out yet: small placeholders keep the balances finite.
    ua.at(0) = 0.0f;
    for (int i = 1; i <= 4; ++i) ua.at(i) = 0.002f;
    ua.at(6) = 0.1f;
    ua.at(8) = 0.0f;
  } else {
    const BvInput& bv = Bv();
    for (int i = 0; i <= 3; ++i) {
      ua.at(i) = um.Net_Direction_UA(static_cast<Integer>(i + 1));
      ua.at(9 + i) = CSng(static_cast<double>(bv.Bv_Window.at(i, 2)) * bv.Bv_Window.at(i, 0) +
                          static_cast<double>(bv.Bv_PortUVal.at(i)) * bv.Bv_PortArea.at(i));
    }
    ua.at(4) = um.Total_UA(0);
    ua.at(5) = um.Total_UA(5);
    run.Lv_BaseUA = um.Total_UA(5);
    Single opaque = 0.0f;
    for (int i = 0; i <= 4; ++i) opaque += ua.at(i);
    Single openings = 0.0f;
    for (int i = 9; i <= 12; ++i) openings += ua.at(i);
    ua.at(6) = opaque;
    ua.at(8) = openings;
    const AppState& app = appState();
    if (app.ParamStudyActive == 1) ua.at(6) = CSng(static_cast<double>(ua.at(6)) * app.ParamStudyUFactor);
    if (ua.at(6) < 0.1f) ua.at(6) = run.Lv_BaseUA;
  }
  const AppState& app = appState();
  if (app.PrimTrimOn.at(6) == 1) ua.at(6) = CSng(static_cast<double>(ua.at(6)) * app.PrimTrimFactor.at(6));
}

void SetClassIndoorTemps(Integer mode, Integer c) {
  const RunTables& run = runTables();
  const Integer u = run.USERDAY_I;
  Single day;
  Single night;
  if (mode == 0) {
    if (run.Lv_InDoorTemp_Max.at(u, c, 1) < 100.0f) {
      day = run.Lv_InDoorTemp_Max.at(u, c, 1);
      night = run.Lv_InDoorTemp_Max.at(u, c, 2);
    } else {
      day = run.Lv_InDoorTemp_Min.at(u, c, 1);
      night = run.Lv_InDoorTemp_Min.at(u, c, 2);
    }
  } else {
    day = run.Lv_IndoorTempGuess.at(0);
    night = run.Lv_IndoorTempGuess.at(1);
  }
  if (day > 50.0f) day = 50.0f;
  if (night > 50.0f) night = 50.0f;
  if (day < run.Lv_InDoorTemp_Min.at(u, c, 1)) day = run.Lv_InDoorTemp_Min.at(u, c, 1);
  if (night < run.Lv_InDoorTemp_Min.at(u, c, 2)) night = run.Lv_InDoorTemp_Min.at(u, c, 2);
  SetClassLossFactors(day, night, c);
}

void SetClassLossFactors(Single Tday, Single Tnight, Integer c) {
  RunTables& run = runTables();
  BalanceTables& balance = balanceTables();
  // Compared as Singles, so that exactly 0.1 W/K counts as no envelope.
  const Single envelope = run.Lv_EnvelopeUA.at(8) + run.Lv_EnvelopeUA.at(6);
  if (envelope <= 0.1f) {
    for (int d = 0; d <= 1; ++d) {
      balance.Lv_ClassLossRecip.at(d, c) = kNoLossRecip;
      balance.Lv_ClassLossFactor.at(d, c) = kNoLossFactor;
    }
    return;
  }
  const double outdoor = c / 2.0;
  const BvInput& bv = Bv();
  const Integer u = run.USERDAY_I;
  const Single floorArea = bv.Bv_Totalyta;
  const Single leakDay = LeakageHeatConductance(bv, u, 1, Tday, outdoor);
  run.Lv_ClassLeakConductance.at(c) = leakDay;
  SetDayPartLoss(balance, 0, c, static_cast<double>(envelope) + leakDay, floorArea);
  const Single leakNight = LeakageHeatConductance(bv, u, 2, Tnight, outdoor);
  SetDayPartLoss(balance, 1, c, static_cast<double>(envelope) + leakNight, floorArea);
}

void ResetClassTables() {
  RunTables& run = runTables();
  BalanceTables& balance = balanceTables();
  const Integer u = run.USERDAY_I;
  // Cold classes start at their lowest temperatures, warm ones at their highest; class 0 is
  // written twice and ends with the highest.
  for (int c = kClassMin; c <= kClassMax; ++c) {
    const UserDayClassSlotTable& limit = c < 0 ? run.Lv_InDoorTemp_Min : run.Lv_InDoorTemp_Max;
    balance.Lv_BalansTemp.at(u, 1, c) = 0.0f;
    balance.Lv_BalansTemp.at(u, 2, c) = 0.0f;
    run.Lv_ClassIndoorTemp.at(u, 1, c) = limit.at(u, c, 1);
    run.Lv_ClassIndoorTemp.at(u, 0, c) = limit.at(u, c, 1);
    run.Lv_ClassIndoorTemp.at(u, 2, c) = limit.at(u, c, 2);
    run.Lv_ClassIndoorTemp.at(u, -1, c) = limit.at(u, c, 2);
  }
  for (int p = 0; p <= 2; ++p) run.Kv_EffectiveHoursSum.at(p) = 0.0f;
  ResultatClass& result = YearResult();
  for (int p = 1; p <= 2; ++p) {
    result.CoolCh().SetEne(p, 0.0);
    result.BuildingHeat().SetEne(p, 0.0);
  }
  run.Lv_RegimeFirst.at(0) = run.Kv_HighestUsedTemp.at(1);
  run.Lv_RegimeFirst.at(1) = run.Kv_HighestUsedTemp.at(2);
}

}  // namespace qn7
