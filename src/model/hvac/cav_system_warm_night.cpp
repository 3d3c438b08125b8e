// The warm-night indoor temperature of the constant-air-volume system: the cycle of one class with
// its cooling action, the curve factors of the four flows and the day and night means.
#include <cmath>
#include <memory>

#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/hvac/cav_system.h"
#include "model/hvac/cav_warm_cycle.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Heat-transfer coefficient between the room air and the storing surfaces, W/(m² K).
constexpr double kSurfaceTransfer = 2.5;
constexpr Single kNightFullStorage = 2e7f;
constexpr Single kNightNoStorage = 1e4f;

// The rate (1/h) at which the indoor temperature approaches its equilibrium with the flow q: the
// air's conductance and the surface transfer per m² of storing area, over the stored heat. A
// building without storing area or stored heat has no rate (0); only the dynamic regime needs
// one, and it fails with a division error when the area is missing.
double CurveFactor(double q) {
  const double area = runTables().Bv_StorageArea;
  const double store = 0.1 * Lv().Lv_MaxStoreEffekt / 3600.0;
  if (area == 0.0 || store == 0.0) return 0.0;
  return (q * Bv().Bv_Totalyta * kAirHeatCapacity / 1000.0 / area + kSurfaceTransfer) / store;
}

}  // namespace

void CAV_system::GetIndoorTempWarmNight(Integer ftempi) {
  Building& bd = B();
  RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  const Single tout = static_cast<Single>(ftempi / 2.0);
  const double lenDay = CavWarmCycle::kLenDay;
  const double lenNight = CavWarmCycle::kLenNight;

  // Limits. While forced night cooling runs with its own lowest temperature in use, that one
  // bounds the night.
  const double tmin = bd.LimitTemp_Min(1);
  const bool coolingNow = NightCoolRuns(tout);
  const std::shared_ptr<ForcedNightCool>& fnc = bd.FNC();
  const double tminN = coolingNow && fnc->IndoorTempMinSet == 0 ? static_cast<double>(fnc->IndoorTempMin) : tmin;
  const double set1 = bd.LimitTemp_Set(1);
  const double set2 = bd.LimitTemp_Set(2);
  const double maxD = bd.IndoorTempWithMaxCoolDay, maxN = bd.IndoorTempWithMaxCoolNight;
  const double minD = bd.IndoorTempWithMinCoolDay, minN = bd.IndoorTempWithMinCoolNight;
  const double stD = bd.StaticTempDay, stN = bd.StaticTempNight;

  // Start values: the night's possible lowering, no flow correction, each day part wholly in its
  // first stage.
  bd.MaxLoweringTempNight = CSng(minN - maxN);
  bd.FlowCorrectionDay = 1.0f;
  bd.FlowCorrectionNight = 1.0f;
  rt.Lv_ClassPartHours(1, ftempi, 1) = 10.0f;
  rt.Lv_ClassPartHours(2, ftempi, 1) = 14.0f;
  rt.Lv_ClassPartHours(1, ftempi, 2) = 0.0f;
  rt.Lv_ClassPartHours(2, ftempi, 2) = 0.0f;

  // Which part of the day is the warm one.
  const bool d1 = maxD <= set1;
  const bool d2 = maxN <= set2;
  const bool d3 = maxD + 0.01 > maxN;
  bool warmNight;
  if (d1 && d2) {
    warmNight = stN >= stD;
  } else if (d1) {
    warmNight = true;
  } else if (d2) {
    warmNight = false;
  } else {
    warmNight = !d3;
  }
  const Integer partA = warmNight ? 2 : 1;
  const Integer partB = warmNight ? 1 : 2;
  CavWarmCycle cycle(bd, ftempi, u, partA, partB, false);
  cycle.Trace(178, warmNight ? 2 : 1);

  // Curve factors of the four flows; on a warm night the night side runs on the day's flows.
  bd.CurvFactorForMinFlowDay = CSng(CurveFactor(GetMinFlow(partA, tout)));
  bd.CurvFactorForMaxFlowDay = CSng(CurveFactor(GetMAXFlow(partA, tout, true)));
  bd.CurvFactorForMinFlowNight = CSng(CurveFactor(GetMinFlow(partB, tout)));
  bd.CurvFactorForMaxFlowNight = CSng(CurveFactor(GetMAXFlow(partB, tout, true)));

  // Less than 0.1 K of lowering counts as none.
  if (bd.MaxLoweringTempDay < 0.1f) {
    bd.MaxLoweringTempDay = 0.0f;
    cycle.Trace(179, 1);
  }
  if (bd.MaxLoweringTempNight < 0.1f) {
    bd.MaxLoweringTempNight = 0.0f;
    cycle.Trace(180, 1);
  }

  cycle.Tmin = tmin;
  cycle.TminN = tminN;
  cycle.Set1 = set1;
  cycle.MinD = minD;
  cycle.MinN = minN;
  cycle.MaxD = maxD;
  cycle.MaxN = maxN;
  cycle.StD = stD;
  cycle.StN = stN;

  // Storage regime.
  const Single store = Lv().Lv_MaxStoreEffekt;
  if (store > kNightFullStorage) {
    cycle.Trace(181, 1);
    double mean = (minN * lenNight + minD * lenDay) / 24.0;
    if (mean > set1) {
      mean = maxD;
      if (mean < set1) mean = set1;
    }
    if (mean < tmin) mean = tmin;
    bd.AverageTempDay = CSng(mean);
    bd.AverageTempNight = bd.AverageTempDay;
    cycle.Tday = cycle.Tnight = tmin;
    bd.IndoorTempMax(ftempi, tmin);
    bd.IndoorTempMin(ftempi, tmin);
  } else if (store < kNightNoStorage) {
    cycle.Trace(181, 2);
    double day = 0.0;
    if (day >= set1) {
      day = maxD;
      if (day < set1) day = set1;
    }
    if (day < tmin) day = tmin;
    double night = 0.0;
    if (night >= set1) {
      night = maxN;
      if (night < set1) night = set1;
    }
    if (night < tminN) night = tminN;
    bd.AverageTempDay = CSng(day);
    bd.AverageTempNight = CSng(night);
    cycle.Tday = cycle.Tnight = tmin;
    bd.IndoorTempMax(ftempi, tmin);
    bd.IndoorTempMin(ftempi, tmin);
  } else {
    cycle.Trace(181, 3);
    if (rt.Bv_StorageArea == 0.0f) Raise(Err::DivisionByZero);
    // The start of a cycle that repeats itself.
    cycle.RecordStatic();
    const double aD = 1.0 - std::exp(-static_cast<double>(bd.CurvFactorForMinFlowDay) * lenDay);
    const double aN = 1.0 - std::exp(-static_cast<double>(bd.CurvFactorForMinFlowNight) * lenNight);
    if (ftempi == balanceTables().Kv_HighestUsedClass.at(0)) cycle.Trace(192, 1);
    double tnight = Divide(aD * (1.0 - aN) * stD + aN * stN, aN + aD - aD * aN);
    const double floor = warmNight ? tmin : tminN;
    if (tnight < floor) {
      tnight = floor;
      cycle.Trace(193, 1);
    }
    cycle.Tnight = tnight;
    cycle.Tday = tnight + aD * (minD - tnight);

    bool closing = true;
    if (maxD <= set1 && maxN <= set1) {
      // The system can hold the set temperature.
      cycle.Trace(194, 1);
      if (tmin == set1) {
        bd.AverageTempDay = CSng(tmin);
        bd.AverageTempNight = CSng(tminN);
        bd.IndoorTempMax(ftempi, tmin);
        bd.IndoorTempMin(ftempi, tmin);
        cycle.Tday = cycle.Tnight = tmin;
        cycle.ActionCode(0);
        closing = false;
      } else {
        cycle.Sufficient(aN);
      }
    } else {
      // Even the maximum flow cannot hold the set temperature.
      cycle.Trace(194, 2);
      cycle.Insufficient();
    }
    if (closing) {
      cycle.Closing();
      if (warmNight) cycle.Trace(222, 1);
    }
  }

  // Forced night cooling. Every condition is evaluated, as the test of the object moves its
  // start temperature.
  const bool system = bd.SelectedSystem == 1;
  const bool active = NightCoolRuns(tout);
  const bool toHygiene = Bv().AktivNattKyla.Lowtempaction == 0;
  const bool fanOff = Bv().Bv_NightFan.at(u) == 0;
  cycle.ForcedNightCooling(system && active && toHygiene && fanOff);

  cycle.EqualMeans();
  BalansTemp(ftempi);
  cycle.EndLabels();
}

}  // namespace qn7
