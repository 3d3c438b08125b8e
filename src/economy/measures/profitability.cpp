// Profitability of measures and packages: internal rates found by searching the rate at which
// the present value of the yearly savings equals the investment, and the ranking of the selected
// measures.
//
// Rates are fractions inside (0.05 = 5 % a year) and percent outside. A rate is the root, found
// down to -100 %, or kNeverRepaysRate where no rate repays the investment; searches that cannot
// run return marker values (99999, -9999) that callers store and show as rates.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "common/numeric_helpers.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

using TA = TotalAnalysClass;

Single PositionSaving(TA& a, int i) { return a.Carrier(TA::Besparing, 0, i); }
Single PositionCost(TA& a, int i) { return a.Entry(TA::kostnad, i); }
Single PositionLife(TA& a, int i) { return a.Entry(TA::Brukstid, i); }

}  // namespace

Single GetRent(Single x, Single n) {
  // Nothing saved, or nothing that lasts: the money never comes back.
  if (!(x > 0.0f) || !(n > 0.0f)) return kNeverRepaysRate;
  try {
    const double life = n;
    const auto balance = [&](double rate) {
      return SavingsBalance(rate, 1.0, life, [&](auto add) { add(x, life); });
    };
    if (const std::optional<double> r = RateOfReturn(balance)) return CSng(*r * 100.0);
    // Not repaid above -100 %: never; still gaining at a billion percent: the recovery factor
    // there is the rate itself.
    return balance(kLowestRateSearched) > 0.0 ? CSng(static_cast<double>(x) * 100.0) : kNeverRepaysRate;
  } catch (const RuntimeError&) {
    MsgBox("Fel i Ränteberäkning", vbOKOnly);
    return 0.0f;
  }
}

Single PackageRate(std::span<const PackagePosition> positions) {
  Single S = 0.0f;
  double I = 0.0;
  Single SL = 0.0f;
  Single Q = 0.0f;
  double longest = 0.0;
  for (const PackagePosition& p : positions) {
    S = CSng(static_cast<double>(S) + p.saving);
    I += p.cost;
    SL = CSng(static_cast<double>(SL) + static_cast<double>(p.saving) * p.life);
    // A position without a life time adds nothing here; its missing life shows in L below.
    if (p.life != 0.0f) {
      Q = CSng(static_cast<double>(Q) +
               static_cast<double>(SingleQuotient(p.cost, p.life)) * SingleQuotient(p.saving, p.life));
    }
    longest = std::max<double>(longest, p.life);
  }
  if (S > 0.0f) {
    const Single L = SingleQuotient(SL, S);
    const Single X = SingleQuotient(I, S);
    if (L < 0.001f) return -9999.0f;
    if (std::fabs(X) < 0.001f) return kNoInvestmentRate;
    if (Q == 1.0f) return 0.0f;
  } else {
    // Savings that sum to nothing or less still repay where those that gain outlast those that
    // lose: the rate comes from the flows as they fall. Nothing saved, or nothing that lasts, has
    // no rate.
    const bool saves = std::any_of(positions.begin(), positions.end(), [](const PackagePosition& p) {
      return p.saving != 0.0f && p.life != 0.0f;
    });
    if (!saves || longest < 0.001) return -9999.0f;
  }
  // The rate at which the savings, each over its own life, are worth the investment, found to
  // 1e-7 points as a measure's own rate is, so that a package and its measures meet a limit alike.
  const auto balance = [&](double r) {
    return SavingsBalance(r, I, longest, [&](auto add) {
      for (const PackagePosition& p : positions) add(p.saving, p.life);
    });
  };
  if (balance(0.0) > 0.0) {
    const std::optional<double> r = RateOfReturn(balance, 0.0);
    return r ? CSng(*r * 100.0) : 99999.0f;
  }
  // Not repaid undiscounted: the rate lies below 0; a package whose losses outlast its savings is
  // repaid at no rate.
  const std::optional<double> r = RateOfReturn(balance);
  return r ? CSng(*r * 100.0) : kNeverRepaysRate;
}

Single CalculateRent_Acc_TV(TotalAnalysClass& analys, Integer n) {
  std::vector<PackagePosition> positions;
  positions.reserve(static_cast<std::size_t>(std::max<Integer>(n, 0)));
  for (int i = 1; i <= n; ++i)
    positions.push_back({PositionCost(analys, i), PositionSaving(analys, i), PositionLife(analys, i)});
  return PackageRate(positions);
}

Single MeasureProfitability(Single cost, Single saving) {
  if (cost < 0.0f) return 999999.0f;
  if (cost == 0.0f) return saving > 0.0f ? kNoInvestmentRate : 0.0f;
  if (std::fabs(cost) > 0.00001f) return saving / cost;
  return saving * 1e20f;
}

Single MeasureRate(Single cost, Single saving, Single life) {
  if (cost == 0.0f) return saving > 0.0f ? kNoInvestmentRate : kNeverRepaysRate;
  return GetRent(MeasureProfitability(cost, saving), life);
}

void Sortera(TotalAnalysClass& analys, Integer Storleksordning) {
  const int N = analys.AntalÅtgärderValda;
  if (Storleksordning == 0) {
    for (int j = 1; j <= N; ++j) analys.PlatsIndex(j) = static_cast<Integer>(j);
    return;
  }
  for (int j = 1; j <= N; ++j) {
    Single best = -1e14f;
    int chosen = 0;
    for (int m = 1; m <= N; ++m) {
      bool placed = false;
      for (int p = 1; p < j && !placed; ++p) placed = analys.PlatsIndex(p) == m;
      if (placed) continue;
      const Single value = analys.Entry(TA::Lönsamhet, m);
      if (value > best) {
        best = value;
        chosen = m;
      }
    }
    analys.PlatsIndex(j) = static_cast<Integer>(chosen);
  }
}

}  // namespace qn7
