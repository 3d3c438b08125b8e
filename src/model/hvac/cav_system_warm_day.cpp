// The warm-day indoor temperature of the constant-air-volume system: the storage regime of the
// building mass, the start of a repeating cycle and the cooling action of one class. It works on
// the curve factors and flow corrections that the warm-night calculation left in the building.
#include <cmath>
#include <memory>

#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/hvac/cav_system.h"
#include "model/hvac/cav_warm_cycle.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

constexpr Single kFullStorage = 2e7f;
constexpr Single kNoStorage = 1e4f;

}  // namespace

void CAV_system::GetIndoorTempWarnDay(Integer ftempi) {
  Building& bd = B();
  RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  const Single tout = static_cast<Single>(ftempi / 2.0);
  const double lenDay = CavWarmCycle::kLenDay;
  const double lenNight = CavWarmCycle::kLenNight;

  // Limits. While forced night cooling runs with its own lowest temperature in use, that one
  // bounds the night.
  const double tmin = bd.LimitTemp_Min(1);
  const double tmin2 = bd.LimitTemp_Min(2);
  const bool coolingNow = NightCoolRuns(tout);
  const std::shared_ptr<ForcedNightCool>& fnc = bd.FNC();
  const double tminN = coolingNow && fnc->IndoorTempMinSet == 0 ? static_cast<double>(fnc->IndoorTempMin) : tmin;

  CavWarmCycle cycle(bd, ftempi, u, 1, 2, true);
  cycle.Tmin = tmin;
  cycle.TminN = tminN;
  cycle.Set1 = bd.LimitTemp_Set(1);
  cycle.MinD = bd.IndoorTempWithMinCoolDay;
  cycle.MinN = bd.IndoorTempWithMinCoolNight;
  cycle.MaxD = bd.IndoorTempWithMaxCoolDay;
  cycle.MaxN = bd.IndoorTempWithMaxCoolNight;
  cycle.StD = bd.StaticTempDay;
  cycle.StN = bd.StaticTempNight;
  const double set1 = cycle.Set1;

  // Storage regime; both limits belong to the dynamic one.
  const Single store = bd.MaxStoreHeat;
  if (store > kFullStorage) {
    // The mass evens out the whole day.
    double mean = (lenNight * cycle.StN + lenDay * cycle.StD) / 24.0;
    if (mean < tmin) mean = tmin;
    bd.AverageTempDay = CSng(mean);
    bd.AverageTempNight = bd.AverageTempDay;
    bd.IndoorTempMax(ftempi, bd.AverageTempNight);
    bd.IndoorTempMin(ftempi, bd.AverageTempNight);
  } else if (store < kNoStorage) {
    // Nothing stored: each part of the day at its own static temperature.
    double day = cycle.StD;
    if (day < tmin) day = tmin;
    double night = cycle.StN;
    if (night < tmin2) night = tmin2;
    bd.AverageTempDay = CSng(day);
    bd.AverageTempNight = CSng(night);
    bd.IndoorTempMax(ftempi, MaxValue(bd.AverageTempDay, bd.AverageTempNight));
    bd.IndoorTempMin(ftempi, MinValue(bd.AverageTempDay, bd.AverageTempNight));
  } else {
    // The start of a cycle that repeats itself.
    cycle.RecordStatic();
    const double aD = 1.0 - std::exp(-10.0 * static_cast<double>(bd.CurvFactorForMinFlowDay));
    const double aN = 1.0 - std::exp(-14.0 * static_cast<double>(bd.CurvFactorForMinFlowNight));
    double tnight = Divide(aN * cycle.StN + aD * (1.0 - aN) * cycle.StD, aD + aN - aD * aN);
    if (tnight < tmin2) tnight = tmin2;
    cycle.Tnight = tnight;
    cycle.Tday = tnight + aD * (cycle.StD - tnight);

    bool closing = true;
    if (cycle.MaxD <= set1 && cycle.MaxN <= set1) {
      cycle.Trace(194, 1);
      if (set1 == tmin) {
        bd.AverageTempDay = CSng(set1);
        bd.AverageTempNight = CSng(set1);
        bd.IndoorTempMax(ftempi, set1);
        bd.IndoorTempMin(ftempi, set1);
        closing = false;
      } else {
        cycle.Sufficient(aN);
      }
    } else {
      // Even the maximum flow cannot hold the set temperature.
      cycle.Trace(194, 2);
      cycle.Insufficient();
    }
    if (closing) cycle.Closing();
  }

  // Forced night cooling. All four conditions are evaluated, as the test of the object
  // moves its start temperature.
  const bool system = bd.SelectedSystem == 1;
  const bool active = NightCoolRuns(tout);
  const bool toHygiene = fnc->Lowtempaction == 0;
  const bool fanOff = Bv().Bv_NightFan.at(u) == 0;
  cycle.ForcedNightCooling(system && active && toHygiene && fanOff);

  cycle.EqualMeans();
  BalansTemp(ftempi);
  cycle.EndLabels();
}

}  // namespace qn7
