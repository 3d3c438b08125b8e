#include "calc/balance_preparation.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Heaviness choice: the storage size was typed as a value.
constexpr Integer kTypedStorageSize = 3;
// The lightest buildings' storage factor never falls below this.
constexpr double kLowestStorageFactor = 0.5;

Single Clamp(double x, double lo, double hi) { return CSng(x < lo ? lo : (x > hi ? hi : x)); }

double Quotient(double a, double b) {
  if (b == 0.0) throw RuntimeError(Err::DivisionByZero, "SizeDependentFactor");
  return a / b;
}

}  // namespace

Single SizeDependentFactor(Single p1, Single p2, Single p3) {
  const double s = Lv().Lv_MaxStoreEffekt;
  if (Bv().Bv_HeavySelect != kTypedStorageSize) {
    if (s == 0.0) return 1.0f;
    if (s < 300000.0f) return p1;
    if (s <= 1250000.0f) return p2;
    return p3;
  }
  const RunTables& rt = runTables();
  const double l1 = rt.SizeReference[0];
  const double l2 = rt.SizeReference[1];
  const double l3 = rt.SizeReference[2];
  if (s > l3) return Clamp(CSng(p3 - (p3 - kLowestStorageFactor) * Quotient(s, l3)), kLowestStorageFactor, p3);
  if (s > l2) return Clamp(CSng(p2 - (p2 - p3) * Quotient(s - l2, l3 - l2)), p3, p2);
  // The middle span is measured against the top reference, not the middle one.
  if (s > l1) return Clamp(CSng(p1 - (p1 - p2) * Quotient(s - l1, l3 - l1)), p2, p1);
  return Clamp(CSng(1.0 - (1.0 - p1) * Quotient(s, l1)), p1, 1.0);
}

void ClearRunAccumulators() {
  RunTables& rt = runTables();
  const MonthShareTable& share = climateTables().Kv_MonthShare;
  auto& months = MonthDistrub().MonthDistrub_Factors;
  constexpr int kExtraElectricityGroup = 6;
  constexpr int kLastGroup = 6;
  // Every group is weighted by the building's own operation (group 0) and its hours by the extra
  // electricity's operation, so the weights and hours are the same in every group and in both
  // day parts: they are summed once, month by month, and copied to each.
  Single weight[kClassCount] = {};
  Single weightSum[kClassCount] = {};
  Single hours[13] = {};
  for (int m = 1; m <= 12; ++m) {
    const Single operating = months.at(0, m);
    const Single extra = months.at(kExtraElectricityGroup, m);
    const Single* s = &share.cells[MonthShareTable::Index(0, m, kClassMin)];
    // The classes' weights side by side; the month's hours a sum in class order.
    for (int i = 0; i < kClassCount; ++i) {
      weight[i] += s[i] * operating;
      weightSum[i] += s[i];
    }
    Single monthHours = 0.0f;
    for (int i = 0; i < kClassCount; ++i) monthHours += s[i] * extra;
    hours[m] = monthHours;
    hours[0] += monthHours;
  }
  for (int i = 0; i < kClassCount; ++i) {
    // Both parts are divided by the day part's sum; the two sums are equal.
    if (weightSum[i] > 0.01f) weight[i] /= weightSum[i];
  }
  for (int g = 0; g <= kLastGroup; ++g) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      for (int p = 1; p <= 2; ++p) {
        rt.Pv_ClassMonthWeight(p, g, c) = weight[c - kClassMin];
        rt.Pv_ClassMonthWeightSum(p, g, c) = weightSum[c - kClassMin];
      }
    }
    for (int m = 0; m <= 12; ++m) rt.Pv_GroupMonthHours(g, m) = hours[m];
    months.at(g, 0) = 0.0f;
    for (int m = 1; m <= 12; ++m) months.at(g, 0) += months.at(g, m);
    months.at(g, 0) /= 12.0f;
  }
}

void SplitBaseArea() {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const double b12 = static_cast<double>(bv.Bv_Base.at(0)) * bv.Bv_Base.at(2);
  const double b3 = bv.Bv_Base.at(3);
  const double s1 = static_cast<double>(rt.Bv_BaseSides.at(0)) * rt.Bv_BaseSides.at(1);
  const double s2 = static_cast<double>(rt.Bv_BaseSides.at(2)) * rt.Bv_BaseSides.at(3);
  // The share comes from this run's inputs, so that equal inputs give equal results from the
  // first run on.
  rt.Bv_BaseSplitShare = 2.0 * s1 > 0.0 ? CSng(s1 / (2.0 * s1)) : 0.0f;
  const double share = rt.Bv_BaseSplitShare;
  const double p1 = share > 0.0 ? share * b12 : 0.0;
  const double p2 = share > 0.0 ? (1.0 - share) * b12 : b12;
  rt.Bv_BaseUA = CSng(p2 + p1);
  const double whole = (s1 + p1) + (s2 + p2);
  // Without any conductance the zone beyond the base keeps the base's own temperature.
  const double f = whole != 0.0 ? (s1 + p1) / whole : 0.0;
  const double outdoorShare = bv.Bv_BaseFloor_AirInfluence;

  for (int k = 1; k <= 2; ++k) {
    for (int c = kClassMin; c <= kClassMax; ++c) {
      const double t = rt.Kv_DayPartTemp.at(k, c);
      rt.Kv_BaseZoneTemp(0, k, c) = CSng(f * t + (1.0 - f) * b3);
      rt.Kv_BaseZoneTemp(1, k, c) = CSng((1.0 - outdoorShare) * b3 + outdoorShare * t);
      rt.Kv_BaseZoneTemp(2, k, c) = CSng((1.0 - share) * b3 + share * t);
    }
    const int top = static_cast<int>(std::floor(2.0 * rt.Kv_HighestTemp.at(k)));
    for (int j = 0; j <= 2; ++j) rt.Kv_BaseZoneTempAtTop.at(j, k) = rt.Kv_BaseZoneTemp(j, k, top);
  }

  const Integer u = rt.USERDAY_I;
  const double a = bv.Bv_SpecialInairV.at(u, 0);
  const double b = bv.Bv_SpecialInairV.at(u, 1);
  const double lowTemp = bv.Bv_SpecialInairV.at(u, 2);
  const double highTemp = bv.Bv_SpecialInairV.at(u, 3);
  const double span = std::fabs(b - a);
  const bool curve =
      bv.Bv_SpecialInairI.at(u, 1) == 1 && (span > 0.01 || (span < 0.01 && std::fabs(highTemp - lowTemp) < 0.01));
  for (int c = kClassMin; c <= kClassMax; ++c) {
    for (int k = 1; k <= 2; ++k) {
      const double t = rt.Kv_DayPartTemp.at(k, c);
      double intake = t;
      if (curve) {
        if (a > t) {
          intake = lowTemp;
        } else if (b < t) {
          intake = highTemp;
        } else {
          const double r = span > 0.01 ? (t - a) / (b - a) : 0.0;
          intake = lowTemp + (highTemp - lowTemp) * r;
        }
      }
      rt.Kv_IntakeTemp(u, k, c) = CSng(intake);
    }
  }
}

}  // namespace qn7
